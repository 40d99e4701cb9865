// The window's loader on hostile picture files: a message box with the
// loader's reason, and the picture, area and work already there untouched.

#include <gtest/gtest.h>

#include "app/FormTexts.h"
#include "app/TraceEdgeForm.h"
#include "picture/PictureFile.h"
#include "support/CliRunner.h"
#include "support/HostileFiles.h"
#include "support/PermissionBits.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "toolkit/PictureSurface.h"

namespace quorvel {
namespace {

using test::HostilePicture;

class HostileWindowLoad : public ::testing::TestWithParam<HostilePicture> {
 protected:
  // The window with the 10 x 8 block loaded through the Open dialog.
  void SetUp() override {
    dialogs_.openAnswers.push_back(QString::fromStdString(test::TestData("trace/block.bmp")));
    form_.Startup(QString());
    ASSERT_TRUE(dialogs_.errors.empty());
  }

  // The loader's own reason in a message box, and the block, its area and
  // the unsaved work still there.
  void ExpectRefusedAndNothingChanged(const QString& path, const std::string& reason) {
    EXPECT_FALSE(form_.LoadImageFile(path));
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    const QString loaderSays = LoadPicture(path).error;
    EXPECT_EQ(loaderSays.toStdString().rfind(reason, 0), 0u) << loaderSays.toStdString();
    EXPECT_EQ(dialogs_.errors[0].text, FormTexts::LoadFailure(path, loaderSays));
    EXPECT_EQ(form_.Document().Picture().width(), 10);
    EXPECT_EQ(form_.Cycle().Grid().Area(), (WorkingArea{0, 0, 13, 11}));
    EXPECT_FALSE(form_.TraceSaved);
  }

  test::ScriptedDialogs dialogs_;
  TraceEdgeForm form_{dialogs_};
};

TEST_P(HostileWindowLoad, IsReportedAndChangesNothingOrLoads) {
  test::TempFolder dir;
  const QString path = QString::fromStdString(GetParam().place(dir));
  if (!GetParam().reason.empty()) {
    ExpectRefusedAndNothingChanged(path, GetParam().reason);
    return;
  }
  EXPECT_TRUE(form_.LoadImageFile(path));
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(form_.Document().Picture().width(), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Corpus, HostileWindowLoad, ::testing::ValuesIn(test::HostilePictures()),
                         test::HostilePictureName);

TEST_F(HostileWindowLoad, UnreadableFileIsReported) {
  test::TempFolder dir;
  const QString path = QString::fromStdString(test::UnreadablePicture(dir));
  test::PermissionBitsEnforced enforced;
  if (!enforced.Enforced()) GTEST_SKIP() << "cannot give up the superuser's override of permission bits";
  ExpectRefusedAndNothingChanged(path, test::kUnreadableReason);
}

}  // namespace
}  // namespace quorvel
