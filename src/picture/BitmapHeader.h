#pragma once
// What the headers at the start of a BMP file announce, read before any
// pixel is decoded: the picture's size, and whether the file is long enough
// to hold the pixel data that its header promises.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

struct BitmapHeader {
  int64_t width = 0;
  int64_t height = 0;              // rows, whichever way they are stored
  std::optional<int64_t> fileNeeds;  // bytes the file must hold; unknown for compressed pixels
};

// Reads the file header and the info header at the start of `bytes` (the
// first 54 suffice for every info header version). Returns std::nullopt
// when `bytes` does not start like a BMP file; the picture reader then
// decides what the file is.
std::optional<BitmapHeader> ReadBitmapHeader(std::string_view bytes);

}  // namespace quorvel
