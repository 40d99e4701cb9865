/*
 * Checks LoadPicture against files written to a per-test temporary folder: a BMP comes back as
 * RGB32 with its size and colour intact, the widest traceable picture loads while one pixel wider
 * is refused, and missing, folder, empty and non-picture paths each give their own error text.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "picture/PictureFile.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

class PictureFileTest : public testing::Test {
 protected:
  // EXPECT rather than ASSERT records a failed save but still returns the path, so the load under
  // test then reports the problem.
  QString Write(const char* name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    const QString path = test::QtPath(dir_, QString::fromUtf8(name));
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
  }
  test::TempFolder dir_;
};

TEST_F(PictureFileTest, LoadsABitmapAsRgb32) {
  const PictureLoad load = LoadPicture(Write("skin.bmp", {3, 2}));
  ASSERT_TRUE(load.ok()) << load.error.toStdString();
  EXPECT_EQ(load.image.format(), QImage::Format_RGB32);
  EXPECT_EQ(load.image.size(), QSize(3, 2));
  // The top byte is dropped; 10, 20, 30 in hex are 0x0A, 0x14, 0x1E.
  EXPECT_EQ(load.image.pixel(0, 0) & 0xFFFFFFu, 0x0A141Eu);
}

TEST_F(PictureFileTest, AcceptsTheWidestTraceablePictureAndRefusesOneMore) {
  // 32764 plus 2 margin columns gives 32766, and the area then reaches 32767, the largest int16_t.
  // One pixel more cannot be held.
  EXPECT_TRUE(LoadPicture(Write("widest.bmp", {32764, 1})).ok());
  const PictureLoad refused = LoadPicture(Write("too-wide.bmp", {32765, 1}));
  EXPECT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error.contains(QStringLiteral("32765 x 1"))) << refused.error.toStdString();
}

// Only a key phrase is checked in each error, not the full wording.
TEST_F(PictureFileTest, ExplainsWhyAFileCannotBeUsed) {
  EXPECT_TRUE(LoadPicture(test::QtPath(dir_, "missing.bmp")).error.contains("does not exist"));
  EXPECT_TRUE(LoadPicture(test::QtPath(dir_)).error.contains("folder"));
  ASSERT_NO_FATAL_FAILURE(test::WriteBytes(dir_.Path("empty.bmp"), ""));
  EXPECT_TRUE(LoadPicture(test::QtPath(dir_, "empty.bmp")).error.contains("empty"));
  ASSERT_NO_FATAL_FAILURE(test::WriteBytes(dir_.Path("notes.bmp"), "not a picture at all"));
  EXPECT_TRUE(LoadPicture(test::QtPath(dir_, "notes.bmp")).error.contains("not a picture"));
}

}  // namespace
}  // namespace quorvel
