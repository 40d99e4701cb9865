/*
 * Reads a BMP's file header and info header from raw bytes. The sides come from either the 12-byte
 * core header or a larger one. For uncompressed pixels, the file length those sides need is worked
 * out from the padded row size.
 */
#include "picture/BitmapHeader.h"

#include <cstdlib>

namespace quorvel {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // the oldest info header: 16-bit sides
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;  // uncompressed with colour masks
// Sides beyond this are refused for their size anyway; the bound keeps the
// byte count within 64 bits.
constexpr int64_t kLargestSide = int64_t{1} << 24;

// Little-endian: the last byte is shifted in first, so bytes 36 00 00 00 give 0x36, which is 54.
uint32_t Unsigned(std::string_view bytes, std::size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

int32_t Signed32(std::string_view bytes, std::size_t at) { return static_cast<int32_t>(Unsigned(bytes, at, 4)); }

}  // namespace

std::optional<BitmapHeader> ReadBitmapHeader(std::string_view bytes) {
  // Eighteen bytes cover the pixel offset and the info header's size field.
  if (bytes.size() < kFileHeaderSize + 4 || bytes.substr(0, 2) != "BM") return std::nullopt;
  const uint32_t pixelOffset = Unsigned(bytes, 10, 4);
  const uint32_t infoSize = Unsigned(bytes, kFileHeaderSize, 4);
  const std::size_t info = kFileHeaderSize;

  BitmapHeader header;
  uint32_t bitsPerPixel = 0;
  uint32_t compression = kUncompressed;
  if (infoSize == kCoreHeaderSize) {
    if (bytes.size() < info + kCoreHeaderSize) return std::nullopt;
    header.width = Unsigned(bytes, info + 4, 2);
    header.height = Unsigned(bytes, info + 6, 2);
    bitsPerPixel = Unsigned(bytes, info + 10, 2);
  } else {
    // The extra bytes reach the compression field, which ends at offset 20 of the info header.
    if (infoSize < 40 || bytes.size() < info + 20) return std::nullopt;
    header.width = Signed32(bytes, info + 4);
    header.height = std::llabs(Signed32(bytes, info + 8));  // negative: rows stored top down
    bitsPerPixel = Unsigned(bytes, info + 14, 2);
    compression = Unsigned(bytes, info + 16, 4);
  }

  // A zero or negative width, or any other compression, leaves fileNeeds unknown.
  const bool countable = header.width > 0 && header.width <= kLargestSide && header.height <= kLargestSide;
  if (countable && (compression == kUncompressed || compression == kBitFields)) {
    // Rows are padded to whole 32-bit words: 3 pixels of 24 bits take 72 bits, rounded up to 96,
    // which is 12 bytes.
    const int64_t rowBytes = (header.width * bitsPerPixel + 31) / 32 * 4;
    header.fileNeeds = int64_t{pixelOffset} + rowBytes * header.height;
  }
  return header;
}

}  // namespace quorvel
