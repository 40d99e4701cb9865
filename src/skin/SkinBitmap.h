#pragma once
// A skin's bitmap as the layer reads it: pixels the front end decoded (the
// command line and the window through their picture loader, the page in the
// browser). The layer itself reads no picture format.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace quorvel {

struct BitmapPixels {
  // Row after row, `stride` pixels apart; only the low 24 bits (0xRRGGBB)
  // of each pixel count.
  const std::uint32_t* rows = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
  std::shared_ptr<const void> keeper;  // holds the memory `rows` points into
};

// Decodes the bytes of a skin's bitmap file; the text says why it cannot be
// used, for the user.
using DecodeBitmap = std::function<std::variant<BitmapPixels, std::string>(const std::string& bytes)>;

}  // namespace quorvel
