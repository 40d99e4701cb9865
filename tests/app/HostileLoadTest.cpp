// The window's loader on hostile picture files: a message box with the
// loader's reason, and the picture, area and work already there untouched.

#include <QFile>
#include <gtest/gtest.h>

#include "app/FormTexts.h"
#include "app/TraceEdgeForm.h"
#include "support/HostileFiles.h"
#include "support/PermissionBits.h"
#include "support/ScriptedDialogs.h"
#include "toolkit/PictureSurface.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

using test::HostileFile;

struct HostileLoad {
  const char* name;
  const char* file;
  const char* reason;
};

void PrintTo(const HostileLoad& row, std::ostream* os) { *os << row.name; }

class HostileWindowLoad : public ::testing::TestWithParam<HostileLoad> {
 protected:
  // The window with a 1 x 1 picture loaded through the Open dialog.
  void SetUp() override {
    dialogs_.openAnswers.push_back(HostileFile("one-pixel.bmp"));
    form_.Startup(QString());
    ASSERT_TRUE(dialogs_.errors.empty());
  }

  void ExpectRefusedAndNothingChanged(const QString& path, const QString& reason) {
    EXPECT_FALSE(form_.LoadImageFile(path));
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_EQ(dialogs_.errors[0].text, FormTexts::LoadFailure(path, reason));
    EXPECT_EQ(form_.PBox().Pixels().BitmapWidth(), 1);
    EXPECT_EQ(form_.Cycle().Grid().Area(), (WorkingArea{0, 0, 4, 4}));
    EXPECT_FALSE(form_.TraceSaved);
  }

  test::ScriptedDialogs dialogs_;
  TraceEdgeForm form_{dialogs_};
};

TEST_P(HostileWindowLoad, IsReportedAndChangesNothing) {
  ExpectRefusedAndNothingChanged(HostileFile(GetParam().file), QString::fromUtf8(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, HostileWindowLoad,
    ::testing::Values(
        HostileLoad{"ZeroBytes", "empty.bmp", "The file is empty."},
        HostileLoad{"Truncated", "truncated.bmp",
                    "The file is cut short: its header announces 12342 bytes, but it holds only 438."},
        HostileLoad{"HugeHeader", "huge-header.bmp",
                    "The picture is 100000 x 100000 pixels; at most 32764 pixels each way can be traced."},
        HostileLoad{"DecompressionBomb", "bomb.png",
                    "The picture is 20000 x 20000 pixels and would take 1526 MiB of memory; at most 256 MiB "
                    "(67 million pixels) can be loaded."}),
    [](const ::testing::TestParamInfo<HostileLoad>& info) { return std::string(info.param.name); });

TEST_F(HostileWindowLoad, UnreadableFileIsReported) {
  test::TempFolder dir;
  const QString path = test::QtPath(dir, QStringLiteral("locked.bmp"));
  ASSERT_TRUE(QFile::copy(HostileFile("one-pixel.bmp"), path));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
  test::PermissionBitsEnforced enforced;
  if (!enforced.Enforced()) GTEST_SKIP() << "cannot give up the superuser's override of permission bits";
  ExpectRefusedAndNothingChanged(path, QStringLiteral("The file cannot be read (Permission denied)."));
}

TEST_F(HostileWindowLoad, PathWithSpacesAndNonAsciiLettersLoads) {
  test::TempFolder dir;
  const QString path = test::QtPath(dir, QStringLiteral("Mein Skin – grün ☂.bmp"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/trace/block.bmp"), path));
  EXPECT_TRUE(form_.LoadImageFile(path));
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(form_.PBox().Pixels().BitmapWidth(), 10);
}

}  // namespace
}  // namespace quorvel
