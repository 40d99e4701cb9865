/*
 * Checks how the main window, the save options and the preview reach the help viewer through the
 * recording viewer. Startup makes the form the help owner and works out the help file's path
 * without calling the viewer. Closing the form sends exactly one HELP_QUIT, even if help was never
 * shown. F1 sends one HELP_CONTEXT call carrying the context number the test expects for the
 * focused control or window. That call names the help file and, where checked, the owning window.
 */
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/ContextIDs.h"
#include "app/ReadingPanel.h"
#include "app/RegionPreview.h"
#include "toolkit/ShapedPicture.h"
#include "app/SaveOptions.h"
#include "app/TraceEdgeForm.h"
#include "support/RecordingHelpViewer.h"
#include "support/ScriptedDialogs.h"
#include "toolkit/ContextHelp.h"

namespace quorvel {
namespace {

using test::RecordingHelpViewer;
using test::ScriptedDialogs;

// The main window started with an empty command line and the Open dialog
// cancelled: nothing loaded, help never asked for.
class HelpWiringTest : public testing::Test {
 protected:
  void SetUp() override {
    // The Open dialog is cancelled, so a startup with an empty command line loads no picture.
    dialogs_.openAnswers.push_back(std::nullopt);
    form_.Startup(QString());
  }

  ScriptedDialogs dialogs_;
  RecordingHelpViewer viewer_;
  // Built last because it takes a reference to dialogs_, which must already exist.
  TraceEdgeForm form_{dialogs_};
};

TEST_F(HelpWiringTest, StartUpLocatesTheHelpFileInTheDataFolderBesideTheProgramsFolderWithoutCallingTheViewer) {
  EXPECT_EQ(HelpOwner(), &form_);
  // For a program in /x/bin, cdUp gives /x, so the expected file is /x/share/quorvel/Quorvel.HLP.
  QDir programFolder(QCoreApplication::applicationDirPath());
  ASSERT_TRUE(programFolder.cdUp());
  EXPECT_EQ(ApplicationHelpFile(), programFolder.absoluteFilePath("share/quorvel/Quorvel.HLP"));
  EXPECT_TRUE(viewer_.calls.empty());
}

TEST_F(HelpWiringTest, ClosingQuitsHelpEvenWhenHelpWasNeverShown) {
  ASSERT_TRUE(form_.close());
  ASSERT_EQ(viewer_.calls.size(), 1u);
  EXPECT_EQ(viewer_.calls[0].command, HELP_QUIT);
  EXPECT_EQ(viewer_.calls[0].owner, &form_);
  EXPECT_EQ(viewer_.calls[0].file, ApplicationHelpFile().toStdString());
}

TEST_F(HelpWiringTest, F1ShowsTheTopicOfTheFocusedButton) {
  // The window is shown and made active so that the focus set next is real keyboard focus.
  form_.show();
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  form_.ChangeColour().setFocus();
  QTest::keyClick(&form_.ChangeColour(), Qt::Key_F1);
  ASSERT_EQ(viewer_.calls.size(), 1u);
  EXPECT_EQ(viewer_.calls[0].command, HELP_CONTEXT);
  // The test expects context number 210 for the colour button.
  EXPECT_EQ(viewer_.calls[0].data, 210u);
  EXPECT_EQ(viewer_.calls[0].file, ApplicationHelpFile().toStdString());
}

TEST(SaveOptionsHelpTest, F1ShowsTheTopicOfTheFocusedControl) {
  RecordingHelpViewer viewer;
  // No form is built here, so the test sets the help file path itself.
  SetApplicationHelpFile("/opt/quorvel/Quorvel.HLP");
  int16_t passBack = 0;
  QString passStringBack;
  // The dialog is given the two variables it passes its answers back through.
  SaveOptions dialog(passBack, passStringBack);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  dialog.Append->setFocus();
  QTest::keyClick(dialog.Append, Qt::Key_F1);
  ASSERT_EQ(viewer.calls.size(), 1u);
  EXPECT_EQ(viewer.calls[0].command, HELP_CONTEXT);
  EXPECT_EQ(viewer.calls[0].data, 340u);
  // The owner is the dialog itself, not a main window.
  EXPECT_EQ(viewer.calls[0].owner, &dialog);
}

// F1 works in the preview's windows too: it shows the preview's topic.
TEST_F(HelpWiringTest, F1InThePreviewShowsItsTopic) {
  // Both preview windows are cast to QWidget* so the initializer list has one element type.
  for (QWidget* window : {static_cast<QWidget*>(&form_.Preview().PreviewWindow()),
                          static_cast<QWidget*>(&form_.Preview().Panel())}) {
    // Cleared for each window so the count checks only this window's F1.
    viewer_.calls.clear();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F1);
    // The object name shows which window failed.
    ASSERT_EQ(viewer_.calls.size(), 1u) << window->objectName().toStdString();
    EXPECT_EQ(viewer_.calls[0].command, HELP_CONTEXT);
    EXPECT_EQ(viewer_.calls[0].data, 360u);
  }
}

}  // namespace
}  // namespace quorvel
