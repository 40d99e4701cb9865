/*
 * Tests the dialog toolkit. It covers translating pipe-separated file filters into Qt name filters
 * and the refusal text for a chosen file under the open-file flags. It also drives the real Qt
 * dialogs behind QtDialogService from a zero-delay timer that fires inside their modal loop, and
 * checks the twips-to-pixel scale.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "support/RecordingHelpViewer.h"
#include "toolkit/ContextHelp.h"

#include "toolkit/FileFilter.h"
#include "toolkit/OpenFileFlags.h"
#include "toolkit/QtDialogService.h"
#include "toolkit/Twips.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

struct FilterCase {
  const char* name;
  const char* filter;
  QStringList expected;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class FileFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterTest, ConvertsEachEntryToAQtNameFilter) {
  EXPECT_EQ(QtNameFilters(QString::fromLatin1(GetParam().filter)), GetParam().expected);
}

// Per case, '*.*' becomes '*', patterns separated by ';' are joined with spaces, a name with no
// pattern after it is dropped, and an empty filter gives an empty list. The case names become test
// names, so each must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Filters, FileFilterTest,
    testing::Values(
        FilterCase{"BitmapsAndAll", "Bitmaps(*.bmp)|*.bmp|All Files(*.*)|*.*",
                   {"Bitmaps (*.bmp)", "All Files (*)"}},
        FilterCase{"NameWithoutPatterns", "Region files|*.txt", {"Region files (*.txt)"}},
        FilterCase{"SeveralPatterns", "Pictures|*.bmp;*.dib", {"Pictures (*.bmp *.dib)"}},
        FilterCase{"EmptyFilter", "", {}},
        FilterCase{"DanglingName", "Bitmaps|*.bmp|Orphan", {"Bitmaps (*.bmp)"}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

class RefusalTest : public testing::Test {
 protected:
  // Creates two empty files. locked.bmp is left readable by its owner only, so an unprivileged
  // process cannot write it.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::WriteBytes(dir_.Path("skin.bmp"), ""));
    ASSERT_NO_FATAL_FAILURE(test::WriteBytes(dir_.Path("locked.bmp"), ""));
    QFile(Path("locked.bmp")).setPermissions(QFileDevice::ReadOwner);
  }
  QString Path(const char* name) const { return test::QtPath(dir_, QString::fromLatin1(name)); }
  test::TempFolder dir_;
};

TEST_F(RefusalTest, FileMustExist) {
  using namespace OpenFileFlags;
  EXPECT_TRUE(RefusalOfChosenFile(Path("skin.bmp"), kFileMustExist).isEmpty());
  EXPECT_TRUE(RefusalOfChosenFile(Path("gone.bmp"), kFileMustExist).contains("File not found"));
  // A folder that exists is still refused under kFileMustExist. With flags 0 nothing is checked,
  // so a missing file passes.
  EXPECT_TRUE(RefusalOfChosenFile(test::QtPath(dir_), kFileMustExist).contains("File not found"));
  EXPECT_TRUE(RefusalOfChosenFile(Path("gone.bmp"), 0).isEmpty());
}

TEST_F(RefusalTest, PathMustExist) {
  using namespace OpenFileFlags;
  EXPECT_TRUE(RefusalOfChosenFile(Path("new.txt"), kPathMustExist).isEmpty());
  EXPECT_TRUE(RefusalOfChosenFile(Path("nowhere/new.txt"), kPathMustExist).contains("Path does not exist"));
}

TEST_F(RefusalTest, NoReadOnlyReturn) {
  using namespace OpenFileFlags;
  // A process whose permission checks are bypassed sees the file as writable, and then the refusal
  // cannot be observed.
  if (QFileInfo(Path("locked.bmp")).isWritable()) GTEST_SKIP() << "running with rights that ignore permissions";
  EXPECT_TRUE(RefusalOfChosenFile(Path("locked.bmp"), kNoReadOnlyReturn).contains("read-only"));
  // A read-only file is refused only under kNoReadOnlyReturn.
  EXPECT_TRUE(RefusalOfChosenFile(Path("locked.bmp"), kFileMustExist).isEmpty());
  EXPECT_TRUE(RefusalOfChosenFile(Path("skin.bmp"), kNoReadOnlyReturn).isEmpty());
}

// The real file dialog, started in the folder asked for, is modal to the
// program's window only (a help window of its own stays usable), and F1 in
// it shows its help topic. A bare file name names no folder.
TEST(QtFileDialogTest, StartsInTheFolderAskedForModalToTheWindowAndAnswersF1) {
  test::TempFolder dir;
  const QString folder = test::QtPath(dir);
  QWidget window;
  QtDialogService dialogs(&window);
  test::RecordingHelpViewer viewer;
  SetApplicationHelpFile(QStringLiteral("help.hlp"));
  FileDialogRequest request;
  request.fileName = QStringLiteral("region.txt");
  request.initDir = folder;
  request.helpContext = 250;
  Qt::WindowModality modality = Qt::NonModal;
  QString shownFolder;
  // Runs once the dialog's modal loop is processing events. It records what the dialog shows,
  // presses F1 and rejects, so GetSaveFileName returns no file.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    modality = dialog->windowModality();
    shownFolder = dialog->directory().absolutePath();
    dialog->activateWindow();
    if (QTest::qWaitForWindowActive(dialog)) QTest::keyClick(dialog, Qt::Key_F1);
    dialog->reject();
  });
  EXPECT_FALSE(dialogs.GetSaveFileName(request));
  // The help file is cleared right away so later tests start without one.
  SetApplicationHelpFile(QString());
  EXPECT_EQ(modality, Qt::WindowModal);
  EXPECT_EQ(shownFolder, QDir(folder).absolutePath());
  ASSERT_EQ(viewer.calls.size(), 1u);
  EXPECT_EQ(viewer.calls[0].command, HELP_CONTEXT);
  EXPECT_EQ(viewer.calls[0].data, 250u);
}

// F1 answers in the message boxes and the colour dialog too, each modal to
// the window only: with no topic of their own they show that of the control
// in the window that asked.
TEST(QtDialogServiceTest, F1InEveryDialogShowsTheTopicOfTheControlThatAsked) {
  const std::function<void(QtDialogService&)> questions[] = {
      [](QtDialogService& dialogs) { dialogs.AskYesNo(QStringLiteral("Load?"), QStringLiteral("Load")); },
      [](QtDialogService& dialogs) { dialogs.ShowError(QStringLiteral("Failed."), QStringLiteral("Save")); },
      [](QtDialogService& dialogs) { dialogs.GetColour(Qt::green); },
  };
  QWidget window;
  window.setProperty(kHelpContextIdProperty, 10);
  auto* asking = new QPushButton(QStringLiteral("Ask"), &window);
  asking->setProperty(kHelpContextIdProperty, 42);
  window.show();
  window.activateWindow();
  // Focus goes to the button numbered 42, so the dialogs, which have no topic of their own, take
  // 42 rather than the window's 10.
  asking->setFocus();
  QtDialogService dialogs(&window);
  SetApplicationHelpFile(QStringLiteral("help.hlp"));
  for (std::size_t i = 0; i < std::size(questions); ++i) {
    SCOPED_TRACE(i);
    // A new recorder for each dialog, so each dialog is checked for exactly one F1 call.
    test::RecordingHelpViewer viewer;
    Qt::WindowModality modality = Qt::NonModal;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      modality = dialog->windowModality();
      dialog->activateWindow();
      if (QTest::qWaitForWindowActive(dialog)) QTest::keyClick(dialog, Qt::Key_F1);
      dialog->reject();
    });
    questions[i](dialogs);
    EXPECT_EQ(modality, Qt::WindowModal);
    ASSERT_EQ(viewer.calls.size(), 1u);
    EXPECT_EQ(viewer.calls[0].command, HELP_CONTEXT);
    EXPECT_EQ(viewer.calls[0].data, 42u);
  }
  SetApplicationHelpFile(QString());
}

TEST(TwipsTest, FifteenTwipsPerPixelAtNinetySixDpi) {
  const TwipsPerPixel scale = ScreenTwipsPerPixel();
  EXPECT_DOUBLE_EQ(scale.x, 15.0);  // the offscreen screen has 96 DPI
  EXPECT_DOUBLE_EQ(scale.y, 15.0);
  // At 15 twips per pixel: 1080/15 = 72, 420/15 = 28, 5115/15 = 341 and 1635/15 = 109. The other
  // way, 279*15 = 4185 and 120*15 = 1800.
  EXPECT_EQ(scale.ToPixels(QRect(1080, 420, 5115, 1635)), QRect(72, 28, 341, 109));
  EXPECT_EQ(scale.ToTwips(QSize(279, 120)), QSize(4185, 1800));
  // 144 DPI gives 10 twips per pixel.
  const TwipsPerPixel large{1440.0 / 144, 1440.0 / 144};
  EXPECT_EQ(large.ToPixelsX(6315), 632);  // 631.5 rounds up
}

}  // namespace
}  // namespace quorvel
