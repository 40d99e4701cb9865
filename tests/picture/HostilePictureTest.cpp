// Picture files that cannot be traced: each is refused with a reason the
// user can act on, before any large allocation, and good files in awkward
// places still load.

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quorvel
