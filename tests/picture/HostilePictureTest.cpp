// Picture files that cannot be traced: each is refused with a reason the
// user can act on, before any large allocation, and good files in awkward
// places still load.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "picture/BitmapHeader.h"
#include "picture/PictureFile.h"
#include "support/HostileFiles.h"
#include "support/PermissionBits.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

using test::HostileFile;

struct HostileCase {
  const char* name;
  const char* file;
  const char* reason;  // part of the message; empty when the file must load
};

void PrintTo(const HostileCase& row, std::ostream* os) { *os << row.name; }

class HostilePicture : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostilePicture, GivesTheExpectedOutcome) {
  const PictureLoad load = LoadPicture(HostileFile(GetParam().file));
  const std::string reason = GetParam().reason;
  if (reason.empty()) {
    EXPECT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_EQ(load.image.format(), QImage::Format_RGB32);
  } else {
    EXPECT_FALSE(load.ok());
    EXPECT_TRUE(load.image.isNull());
    EXPECT_NE(load.error.toStdString().find(reason), std::string::npos) << load.error.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, HostilePicture,
    ::testing::Values(
        HostileCase{"ZeroBytes", "empty.bmp", "The file is empty."},
        HostileCase{"Truncated", "truncated.bmp", "The file is cut short: its header announces 12342 bytes, but it holds only 438."},
        HostileCase{"HugeHeader", "huge-header.bmp",
                    "The picture is 100000 x 100000 pixels; at most 32764 pixels each way can be traced."},
        HostileCase{"DecompressionBomb", "bomb.png",
                    "The picture is 20000 x 20000 pixels and would take 1526 MiB of memory; at most 256 MiB "
                    "(67 million pixels) can be loaded."},
        HostileCase{"NotAPicture", "not-a-picture.bmp", "The file is not a picture that can be read"},
        HostileCase{"Missing", "missing.bmp", "The file does not exist."},
        HostileCase{"OnePixel", "one-pixel.bmp", ""}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

class PicturePlaces : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return test::QtPath(dir_, name); }
  test::TempFolder dir_;
};

TEST_F(PicturePlaces, FolderNamedLikeAPictureIsRefused) {
  ASSERT_TRUE(QDir(test::QtPath(dir_)).mkdir(QStringLiteral("skin.bmp")));
  EXPECT_EQ(LoadPicture(Path(QStringLiteral("skin.bmp"))).error, QStringLiteral("This is a folder, not a picture file."));
}

TEST_F(PicturePlaces, DeviceIsRefusedWithoutReading) {
  EXPECT_EQ(LoadPicture(QStringLiteral("/dev/zero")).error, QStringLiteral("This is not an ordinary file."));
}

TEST_F(PicturePlaces, PathWithSpacesAndNonAsciiLetters) {
  const QString path = Path(QStringLiteral("Mein Skin – grün ☂.bmp"));
  ASSERT_TRUE(QFile::copy(HostileFile("one-pixel.bmp"), path));
  const PictureLoad load = LoadPicture(path);
  ASSERT_TRUE(load.ok()) << load.error.toStdString();
  EXPECT_EQ(load.image.size(), QSize(1, 1));
}

TEST_F(PicturePlaces, FileWithoutReadPermissionIsRefused) {
  const QString path = Path(QStringLiteral("locked.bmp"));
  ASSERT_TRUE(QFile::copy(HostileFile("one-pixel.bmp"), path));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
  test::PermissionBitsEnforced enforced;
  if (!enforced.Enforced()) GTEST_SKIP() << "cannot give up the superuser's override of permission bits";
  EXPECT_EQ(LoadPicture(path).error, QStringLiteral("The file cannot be read (Permission denied)."));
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
