/*
 * Tests F1 context help on a small widget tree. SetUp numbers some widgets through
 * kHelpContextIdProperty, enables context help on the window and sets an application help file.
 * Each test then presses F1 on a focused control and checks what the help viewer was asked for or
 * showed. The number asked for comes from the focused control or from the nearest numbered widget
 * around it.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/RecordingHelpViewer.h"
#include "support/ScriptedDialogs.h"
#include "toolkit/ContextHelp.h"
#include "toolkit/HelpViewer.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

using test::RecordingHelpViewer;
using test::ScriptedDialogs;

// A window (10) holding a button with a number (250), a button without one,
// and a frame with a number (290) around a button without one.
class ContextHelpTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    numbered_ = new QPushButton("Start Tracing");
    plain_ = new QPushButton("Plain");
    auto* frame = new QGroupBox("Frame");
    inFrame_ = new QPushButton("In frame", frame);
    new QVBoxLayout(frame);
    frame->layout()->addWidget(inFrame_);
    layout->addWidget(numbered_);
    layout->addWidget(plain_);
    layout->addWidget(frame);
    window_.setProperty(kHelpContextIdProperty, 10);
    numbered_->setProperty(kHelpContextIdProperty, 250);
    frame->setProperty(kHelpContextIdProperty, 290);
    EnableContextHelp(window_);
    SetApplicationHelpFile("/opt/quorvel/Quorvel.HLP");
  }

  // The window must be shown and active before focus and the key click reach the control. The
  // assert stops the test if the window never becomes active.
  void PressF1On(QWidget* control) {
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1);
  }

  QWidget window_;
  QPushButton* numbered_ = nullptr;
  QPushButton* plain_ = nullptr;
  QPushButton* inFrame_ = nullptr;
};

TEST_F(ContextHelpTest, F1OnAFocusedButtonShowsItsTopicInTheViewer) {
  test::TempFolder dir;
  ASSERT_NO_FATAL_FAILURE(test::WriteBytes(
      dir.Path("Quorvel.HLP"), "@topic 10 The main window\n@topic 250 Start Tracing and Finish\n<p>Reads the picture.</p>\n"));
  SetApplicationHelpFile(test::QtPath(dir, "Quorvel.HLP"));
  ScriptedDialogs dialogs;
  HelpViewer viewer(dialogs);
  // The previous viewer is kept and put back after the press, so later tests never reach this
  // stack-bound viewer.
  const HelpViewerFunction previous = InstallHelpViewer(viewer.Entry());

  PressF1On(numbered_);

  InstallHelpViewer(previous);
  ASSERT_NE(viewer.Window(QString()), nullptr);
  EXPECT_TRUE(viewer.Window(QString())->isVisible());
  EXPECT_TRUE(viewer.Window(QString())->toPlainText().contains("Reads the picture."));
  EXPECT_TRUE(dialogs.errors.empty());
}

// plain_ has no number and takes the window's 10; inFrame_ takes its frame's 290, not the
// window's.
TEST_F(ContextHelpTest, F1AsksForTheNumberOfTheFocusedControlOrOfTheWidgetAroundIt) {
  RecordingHelpViewer recorder;
  EnableContextHelp(window_);  // a second time changes nothing
  PressF1On(numbered_);
  PressF1On(plain_);
  PressF1On(inFrame_);
  ASSERT_EQ(recorder.calls.size(), 3u);
  for (const auto& call : recorder.calls) {
    EXPECT_EQ(call.owner, &window_);
    EXPECT_EQ(call.file, "/opt/quorvel/Quorvel.HLP");
    EXPECT_EQ(call.command, HELP_CONTEXT);
  }
  EXPECT_EQ(recorder.calls[0].data, 250u);
  EXPECT_EQ(recorder.calls[1].data, 10u);
  EXPECT_EQ(recorder.calls[2].data, 290u);
}

TEST_F(ContextHelpTest, WithoutNumbersF1ShowsTheContentsAndWithoutAFileNothing) {
  RecordingHelpViewer recorder;
  // With the window's number removed, plain_ and everything around it are unnumbered, so the
  // contents are asked for instead of a topic.
  window_.setProperty(kHelpContextIdProperty, QVariant());
  PressF1On(plain_);
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(recorder.calls[0].command, HELP_CONTENTS);

  // With no help file, ShowContextHelp returns 0 and the recorder gets no further call.
  SetApplicationHelpFile(QString());
  EXPECT_EQ(ShowContextHelp(window_), 0);
  EXPECT_EQ(recorder.calls.size(), 1u);
}

}  // namespace
}  // namespace quorvel
