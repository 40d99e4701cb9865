#pragma once
// What the headers at the start of a BMP file announce, read before any
// pixel is decoded: the picture's size, and whether the file is long enough
// to hold the pixel data that its header promises. Plain bytes, so that the
// page's module refuses a bitmap in the words the window and the command
// line use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The most memory one decoded picture may take, at 4 bytes a pixel:
// 256 MiB, that is 64 Mi pixels (8192 x 8192, or 32764 x 2048). A picture
// file can claim far more than it holds (a few KB of PNG can decode to
// gigabytes), so its size is checked before decoding.
constexpr int64_t kMaxDecodedBytes = int64_t{256} << 20;

// The bytes of the headers that tell a bitmap's size and length.
constexpr std::size_t kBitmapHeaderBytes = 54;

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

// Why a picture of `width` x `height` pixels cannot be loaded: wider or
// higher than the grid's coordinates allow, or taking more than
// `maxDecodedBytes` decoded. Empty when it can.
std::string PictureSizeRefusal(int64_t width, int64_t height, int64_t maxDecodedBytes);

// Why the picture file of `fileSize` bytes that starts with `start` (its
// first kBitmapHeaderBytes, or all of it) cannot be loaded, told by its
// bitmap headers: its size (PictureSizeRefusal), or a file too short for the
// pixels they announce, which a picture reader would fill with blank rows.
// Empty when it can, or when it is no BMP file.
std::string BitmapRefusal(std::string_view start, int64_t fileSize, int64_t maxDecodedBytes);

}  // namespace quorvel
