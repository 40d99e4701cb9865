// What a BMP file's headers announce, and the refusals they give before
// any pixel is decoded.
#include "grid/BitmapHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace quorvel {
namespace {

// One header row: its raw bytes, the width and height it must announce, and fileNeeds. Width and
// height are int64 so that sides from the extreme row fit. fileNeeds is the pixel offset plus the
// padded rows, or nullopt where no fixed length follows.
struct HeaderCase {
  const char* name;
  std::string bytes;
  int64_t width;
  int64_t height;
  std::optional<int64_t> fileNeeds;
};

void PrintTo(const HeaderCase& row, std::ostream* os) { *os << row.name; }

// Little-endian, low byte first; Le(54, 4) gives the bytes 54, 0, 0, 0.
std::string Le(uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  return bytes;
}

// File header with the pixels at `offset`, then an info header.
std::string Bitmap(uint32_t offset, const std::string& info) { return "BM" + Le(0, 4) + Le(0, 4) + Le(offset, 4) + info; }

// A 40-byte info header: size, width, height, one plane, bits, compression, then 20 zero bytes for
// the remaining fields. A negative height is stored as its two's-complement bits.
std::string Info(int32_t width, int32_t height, uint16_t bits, uint32_t compression) {
  return Le(40, 4) + Le(static_cast<uint32_t>(width), 4) + Le(static_cast<uint32_t>(height), 4) + Le(1, 2) +
         Le(bits, 2) + Le(compression, 4) + std::string(20, '\0');
}

class BitmapHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BitmapHeaders, AnnounceSizeAndLength) {
  const std::optional<BitmapHeader> header = ReadBitmapHeader(GetParam().bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->width, GetParam().width);
  EXPECT_EQ(header->height, GetParam().height);
  EXPECT_EQ(header->fileNeeds, GetParam().fileNeeds);
}

// Worked lengths: 33 one-bit pixels take 5 bytes, padded to 8. Two 32-bit pixels take 8 bytes, so
// two rows take 16. The 12-byte core header gives 5 pixels of 3 bytes, which is 15 padded to 16,
// over 4 rows. A height of INT32_MIN comes back as 2^31, with no length.
INSTANTIATE_TEST_SUITE_P(
    Headers, BitmapHeaders,
    ::testing::Values(
        // Rows are padded to 4 bytes: 3 pixels of 24 bits take 12.
        HeaderCase{"Rgb24", Bitmap(54, Info(3, 2, 24, 0)), 3, 2, 54 + 12 * 2},
        HeaderCase{"TopDown", Bitmap(54, Info(3, -2, 24, 0)), 3, 2, 54 + 12 * 2},
        HeaderCase{"OneBitRowsPadded", Bitmap(62, Info(33, 1, 1, 0)), 33, 1, 62 + 8},
        HeaderCase{"BitFields", Bitmap(66, Info(2, 2, 32, 3)), 2, 2, 66 + 16},
        HeaderCase{"RunLengthHasNoFixedLength", Bitmap(1078, Info(300, 300, 8, 1)), 300, 300, std::nullopt},
        HeaderCase{"CoreHeader", Bitmap(26, Le(12, 4) + Le(5, 2) + Le(4, 2) + Le(1, 2) + Le(24, 2)), 5, 4,
                   26 + 16 * 4},
        HeaderCase{"ExtremeSidesDoNotOverflow", Bitmap(54, Info(INT32_MAX, INT32_MIN, 0xFFFF, 0)), INT32_MAX,
                   int64_t{1} << 31, std::nullopt}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// An empty input, a PNG signature and a header cut off after its size field all give no header.
TEST(BitmapHeaders, OtherFilesAreLeftToThePictureReader) {
  EXPECT_FALSE(ReadBitmapHeader(""));
  EXPECT_FALSE(ReadBitmapHeader("\x89PNG\r\n\x1a\n0000000000000000"));
  EXPECT_FALSE(ReadBitmapHeader(Bitmap(54, Le(40, 4))));  // cut off inside the info header
}

TEST(BitmapRefusal, SaysWhyTheHeaderRulesTheFileOut) {
  const std::string rgb24 = Bitmap(54, Info(3, 2, 24, 0));  // needs 54 + 12 * 2 bytes
  // 78 bytes is exactly what the header announces, so nothing is refused; one byte fewer is.
  EXPECT_EQ(BitmapRefusal(rgb24, 78, kMaxDecodedBytes), "");
  EXPECT_EQ(BitmapRefusal(rgb24, 77, kMaxDecodedBytes),
            "The file is cut short: its header announces 78 bytes, but it holds only 77.");
  EXPECT_EQ(BitmapRefusal(Bitmap(54, Info(40000, 1, 24, 0)), 1 << 20, kMaxDecodedBytes),
            "The picture is 40000 x 1 pixels; at most 32764 pixels each way can be traced.");
  // 64 x 64 pixels at 4 bytes each need 16384 bytes, so a limit one byte lower refuses the
  // picture.
  EXPECT_EQ(BitmapRefusal(Bitmap(54, Info(64, 64, 24, 0)), 1 << 20, 64 * 64 * 4 - 1),
            "The picture is 64 x 64 pixels and would take 1 MiB of memory; at most 1 MiB (0 million pixels) can be "
            "loaded.");
  // A file that is not a BMP gets no refusal here, however short it is.
  EXPECT_EQ(BitmapRefusal("\x89PNG\r\n\x1a\n0000000000000000", 3, kMaxDecodedBytes), "");
}

}  // namespace
}  // namespace quorvel
