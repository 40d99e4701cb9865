// Picture files that cannot be traced: each is refused with a reason the
// user can act on, before any large allocation, and good files in awkward
// places still load.

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "picture/BitmapHeader.h"
#include "picture/PictureFile.h"
#include "support/HostileFiles.h"
#include "support/PermissionBits.h"
#include "support/TempFolder.h"

namespace quorvel {
namespace {

using test::HostilePicture;

class HostilePictures : public ::testing::TestWithParam<HostilePicture> {};

TEST_P(HostilePictures, AreRefusedWithTheirReasonOrLoad) {
  test::TempFolder folder;
  const PictureLoad load = LoadPicture(QString::fromStdString(GetParam().place(folder)));
  const std::string& reason = GetParam().reason;
  if (reason.empty()) {
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_EQ(load.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(load.image.width(), GetParam().width);
  } else {
    EXPECT_FALSE(load.ok());
    EXPECT_TRUE(load.image.isNull());
    EXPECT_EQ(load.error.toStdString().rfind(reason, 0), 0u) << load.error.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, HostilePictures, ::testing::ValuesIn(test::HostilePictures()),
                         test::HostilePictureName);

TEST(PicturePlaces, FileWithoutReadPermissionIsRefused) {
  test::TempFolder dir;
  const QString path = QString::fromStdString(test::UnreadablePicture(dir));
  test::PermissionBitsEnforced enforced;
  if (!enforced.Enforced()) GTEST_SKIP() << "cannot give up the superuser's override of permission bits";
  EXPECT_EQ(LoadPicture(path).error, QString::fromUtf8(test::kUnreadableReason));
}

// The decoded-size limit holds for any format, and a caller may lower it.
TEST(PictureLimit, DecodedSizeIsCheckedBeforeDecoding) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  QByteArray png;
  QBuffer out(&png);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  ASSERT_TRUE(image.save(&out, "PNG"));

  QBuffer in(&png);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_TRUE(DecodePicture(in, 64 * 64 * 4).ok());
  ASSERT_TRUE(in.seek(0));
  const PictureLoad refused = DecodePicture(in, 64 * 64 * 4 - 1);
  EXPECT_TRUE(refused.error.startsWith(QStringLiteral("The picture is 64 x 64 pixels and would take 1 MiB")))
      << refused.error.toStdString();
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  int64_t width;
  int64_t height;
  std::optional<int64_t> fileNeeds;
};

void PrintTo(const HeaderCase& row, std::ostream* os) { *os << row.name; }

std::string Le(uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  return bytes;
}

// File header with the pixels at `offset`, then an info header.
std::string Bitmap(uint32_t offset, const std::string& info) { return "BM" + Le(0, 4) + Le(0, 4) + Le(offset, 4) + info; }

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

TEST(BitmapHeaders, OtherFilesAreLeftToThePictureReader) {
  EXPECT_FALSE(ReadBitmapHeader(""));
  EXPECT_FALSE(ReadBitmapHeader("\x89PNG\r\n\x1a\n0000000000000000"));
  EXPECT_FALSE(ReadBitmapHeader(Bitmap(54, Le(40, 4))));  // cut off inside the info header
}

}  // namespace
}  // namespace quorvel
