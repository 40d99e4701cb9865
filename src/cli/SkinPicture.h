#pragma once
// A skin's bitmap decoded for the skin layer by the picture loader, with
// the limit a skin's file has.

#include <string>
#include <variant>

#include "skin/SkinBitmap.h"

namespace quorvel {

// The pixels of the picture file `bytes`, or why it cannot be used.
std::variant<BitmapPixels, std::string> DecodeSkinBitmap(const std::string& bytes);

}  // namespace quorvel
