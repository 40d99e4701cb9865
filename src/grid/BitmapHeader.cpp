/*
 * Reads just enough of a BMP file's headers to learn its sides and, for uncompressed layouts, how
 * many bytes the file must hold, and turns these into messages for the user. BitmapRefusal runs
 * ReadBitmapHeader on the file's start. It checks the sides and the decoded memory through
 * PictureSizeRefusal, then compares the real file size with the announced one. An empty string
 * means no objection, including when the bytes are not a recognised bitmap.
 */
#include "grid/BitmapHeader.h"

#include <cstdlib>

#include "grid/WorkingArea.h"

namespace quorvel {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // the oldest info header: 16-bit sides
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;  // uncompressed with colour masks
// Sides beyond this are refused for their size anyway; the bound keeps the
// byte count within 64 bits.
constexpr int64_t kLargestSide = int64_t{1} << 24;

// Little-endian: the last byte is shifted in first, so the bytes 0x10 0x00 read with size 2 give
// 16.
uint32_t Unsigned(std::string_view bytes, std::size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

int32_t Signed32(std::string_view bytes, std::size_t at) { return static_cast<int32_t>(Unsigned(bytes, at, 4)); }

}  // namespace

std::optional<BitmapHeader> ReadBitmapHeader(std::string_view bytes) {
  // At least 18 bytes are needed: the 14-byte file header plus the info header's 4-byte size
  // field.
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
    // Other info headers are at least 40 bytes long; only their first 20 bytes are read, up to the
    // end of the compression field.
    if (infoSize < 40 || bytes.size() < info + 20) return std::nullopt;
    header.width = Signed32(bytes, info + 4);
    header.height = std::llabs(Signed32(bytes, info + 8));  // negative: rows stored top down
    bitsPerPixel = Unsigned(bytes, info + 14, 2);
    compression = Unsigned(bytes, info + 16, 4);
  }

  const bool countable = header.width > 0 && header.width <= kLargestSide && header.height <= kLargestSide;
  if (countable && (compression == kUncompressed || compression == kBitFields)) {
    // Each row is padded to a multiple of 4 bytes: a 3-pixel row at 24 bits takes (72 + 31) / 32 *
    // 4 = 12 bytes.
    const int64_t rowBytes = (header.width * bitsPerPixel + 31) / 32 * 4;
    header.fileNeeds = int64_t{pixelOffset} + rowBytes * header.height;
  }
  return header;
}

namespace {

constexpr int64_t kBytesPerPixel = 4;
constexpr int64_t kMiB = int64_t{1} << 20;

std::string MiB(int64_t bytes) { return std::to_string((bytes + kMiB - 1) / kMiB); }

}  // namespace

std::string PictureSizeRefusal(int64_t width, int64_t height, int64_t maxDecodedBytes) {
  const auto size = std::to_string(width) + " x " + std::to_string(height);
  if (width > kMaxPictureSide || height > kMaxPictureSide) {
    return "The picture is " + size + " pixels; at most " + std::to_string(kMaxPictureSide) +
           " pixels each way can be traced.";
  }
  // Decoded pixels take 4 bytes each: 5000 x 4000 gives 80,000,000 bytes, which MiB rounds up to
  // 77.
  const int64_t decoded = width * height * kBytesPerPixel;
  if (decoded > maxDecodedBytes) {
    return "The picture is " + size + " pixels and would take " + MiB(decoded) + " MiB of memory; at most " +
           MiB(maxDecodedBytes) + " MiB (" + std::to_string(maxDecodedBytes / kBytesPerPixel / 1000000) +
           " million pixels) can be loaded.";
  }
  return "";
}

std::string BitmapRefusal(std::string_view start, int64_t fileSize, int64_t maxDecodedBytes) {
  const std::optional<BitmapHeader> header = ReadBitmapHeader(start);
  if (!header) return "";
  if (std::string refusal = PictureSizeRefusal(header->width, header->height, maxDecodedBytes); !refusal.empty()) {
    return refusal;
  }
  // fileNeeds is unset for compressed or out-of-range headers, so only uncompressed files are
  // checked for being cut short.
  if (header->fileNeeds && fileSize < *header->fileNeeds) {
    return "The file is cut short: its header announces " + std::to_string(*header->fileNeeds) +
           " bytes, but it holds only " + std::to_string(fileSize) + ".";
  }
  return "";
}

}  // namespace quorvel
