#pragma once
// The part a window takes from its bitmap, once the bitmap's size is known:
// at the size skin.hints gives when the bitmap holds it, else as laid out;
// and whether the bitmap holds that part at all.

#include <optional>
#include <string>

#include "skin/SkinLayout.h"

namespace quorvel {

// "275 x 116"
std::string SizeText(int width, int height);
// What a section's report says of a part sized by skin.hints.
std::string HintedSizeNote(const SkinPart& hinted);

struct SkinPartFit {
  SkinPart part;                        // at the size the window gets
  std::string sizeNote;                 // how skin.hints changed the part's size, if it did
  std::optional<std::string> tooSmall;  // why a bitmap too small cannot shape the part
};

// `part` (or `hinted`, the part at the size skin.hints gives) in a bitmap of
// `width` x `height` pixels.
SkinPartFit FitSkinPart(const SkinPart& part, const std::optional<SkinPart>& hinted, int width, int height);

}  // namespace quorvel
