/*
 * Drives the help viewer through its single Call entry point, passing a help file path, a command
 * and a data word, and checks what the help windows show and which errors reach the scripted
 * dialogs. The fixture writes a small two-topic help file to a temporary folder before each test.
 * Calls return nonzero on success and 0 on failure. Helpers read the plain text of a visible
 * window and collect every reported error. Window placement is checked separately, through
 * HelpWindowRect, which scales units of 1024 to a screen rectangle.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "support/ScriptedDialogs.h"
#include "toolkit/HelpViewer.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

using test::ScriptedDialogs;

// Topic 40 links to 41. The keywords are picked so that "point" begins only "PointList", "section"
// begins keywords in both topics, and "numpo" begins only "NumPoints".
const char kHelpText[] =
    "@title Test Help\n"
    "@window HlpWnd03 Region files\n"
    "@topic 40 Sections\n"
    "@keywords section; NumPoints\n"
    "<p>About <a href=\"topic:41\">points</a>.</p>\n"
    "@topic 41 Points\n"
    "@keywords PointList; section name\n"
    "<p>Pairs of numbers.</p>\n";

// String and structure commands carry a pointer in the data word, so tests pass addresses as
// integers.
uintptr_t Address(const void* data) { return reinterpret_cast<uintptr_t>(data); }

class HelpViewerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(!dir_.Root().empty());
    ASSERT_NO_FATAL_FAILURE(test::WriteBytes(dir_.Path("Test.HLP"), kHelpText));
    // Call takes a char pointer, so the path is kept as local 8-bit bytes.
    path_ = test::QtPath(dir_, "Test.HLP").toLocal8Bit();
  }

  int32_t Call(uint32_t command, uintptr_t data, const QByteArray& file) {
    // No owner window is passed.
    return viewer_.Call(nullptr, file.constData(), command, data);
  }
  int32_t Call(uint32_t command, uintptr_t data) { return Call(command, data, path_); }

  QString Shown(const QString& window = QString()) const {
    QTextBrowser* browser = viewer_.Window(window);
    // Returns an empty string when the window is missing or hidden, so tests compare text without
    // checking for null first.
    return browser && browser->isVisible() ? browser->toPlainText() : QString();
  }

  std::string Errors() const {
    std::string all;
    for (const auto& error : dialogs_.errors) all += error.text.toStdString() + "\n";
    return all;
  }

  test::TempFolder dir_;
  QByteArray path_;
  ScriptedDialogs dialogs_;
  // Declared after dialogs_ so the dialogs it is given already exist when it is constructed.
  HelpViewer viewer_{dialogs_};
};

TEST_F(HelpViewerTest, ShowsATopicByNumberAndFollowsLinksToOthers) {
  EXPECT_NE(Call(HELP_CONTEXT, 40), 0);
  EXPECT_TRUE(Shown().contains("Sections")) << Shown().toStdString();
  EXPECT_EQ(viewer_.Window(QString())->windowTitle(), "Test Help");

  // Emitting the signal stands for a click on the link, with no mouse events needed.
  emit viewer_.Window(QString())->anchorClicked(QUrl("topic:41"));
  EXPECT_TRUE(Shown().contains("Pairs of numbers."));
  EXPECT_TRUE(dialogs_.errors.empty()) << Errors();
}

TEST_F(HelpViewerTest, AMissingFileIsReportedWithItsPath) {
  const QByteArray missing = test::QtPath(dir_, "Nowhere/Quorvel.HLP").toLocal8Bit();
  EXPECT_EQ(Call(HELP_CONTEXT, 40, missing), 0);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].text.contains(QString::fromLocal8Bit(missing))) << Errors();
  // A file that fails to load opens no window.
  EXPECT_EQ(viewer_.Window(QString()), nullptr);
}

TEST_F(HelpViewerTest, ADamagedFileAndAnUnknownTopicAreReported) {
  ASSERT_NO_FATAL_FAILURE(test::WriteBytes(dir_.Path("Damaged.HLP"), "@topic 1 A\n@bogus\n"));
  EXPECT_EQ(Call(HELP_CONTEXT, 1, test::QtPath(dir_, "Damaged.HLP").toLocal8Bit()), 0);
  // Asks the well-formed test file for a topic it does not define.
  EXPECT_EQ(Call(HELP_CONTEXT, 99), 0);
  ASSERT_EQ(dialogs_.errors.size(), 2u);
  // The parser's message, which names the failing line, is passed on to the user.
  EXPECT_TRUE(dialogs_.errors[0].text.contains("line 2")) << Errors();
  EXPECT_TRUE(dialogs_.errors[1].text.contains("no topic 99")) << Errors();
}

TEST_F(HelpViewerTest, AMacroIsRefusedAndTheUserIsTold) {
  const char macro[] = "CloseWindow(\"main\")";
  // The data word points at the macro text, which is refused and quoted back in the error.
  EXPECT_EQ(Call(HELP_COMMAND, Address(macro)), 0);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].text.contains("does not run help macros")) << Errors();
  EXPECT_TRUE(dialogs_.errors[0].text.contains(macro)) << Errors();
}

TEST_F(HelpViewerTest, AWindowNamedAfterTheFileOpensAsASecondaryWindow) {
  // A ">name" suffix on the path picks a secondary window. Its caption joins the file's title and
  // the @window caption with " - ".
  EXPECT_NE(Call(HELP_CONTEXT, 40, path_ + ">HlpWnd03"), 0);
  EXPECT_TRUE(Shown("HlpWnd03").contains("Sections"));
  EXPECT_EQ(viewer_.Window("HlpWnd03")->windowTitle(), "Test Help - Region files");
  // Only the named window opens, not the main one.
  EXPECT_EQ(viewer_.Window(QString()), nullptr);
  // A window the file does not describe is captioned with its name.
  EXPECT_NE(Call(HELP_CONTEXT, 41, path_ + ">HlpWnd02"), 0);
  EXPECT_EQ(viewer_.Window("HlpWnd02")->windowTitle(), "Test Help - HlpWnd02");
  EXPECT_TRUE(dialogs_.errors.empty()) << Errors();
}

TEST_F(HelpViewerTest, APathWithAMarkInAFolderNameHasNoWindowName) {
  // A ">" followed by a path separator belongs to a folder name, so this path names no window.
  EXPECT_EQ(SplitHelpTarget("/skins/a>b/Quorvel.HLP").path, "/skins/a>b/Quorvel.HLP");
  EXPECT_EQ(SplitHelpTarget("/skins/a>b/Quorvel.HLP>W2").window, "W2");
  EXPECT_EQ(SplitHelpTarget("/skins/a>b/Quorvel.HLP>W2").path, "/skins/a>b/Quorvel.HLP");
}

TEST_F(HelpViewerTest, APartialKeyShowsTheOnlyMatchOrTheMatchingIndex) {
  const char unique[] = "point";
  // "point" begins only "PointList", so topic 41 is shown directly, with no index.
  EXPECT_NE(Call(HELP_PARTIALKEY, Address(unique)), 0);
  EXPECT_TRUE(Shown().contains("Pairs of numbers.")) << Shown().toStdString();

  const char shared[] = "SECTION";
  EXPECT_NE(Call(HELP_PARTIALKEY, Address(shared)), 0);
  // Two keywords begin with "section" regardless of case, so the index lists just those keywords.
  EXPECT_TRUE(Shown().startsWith("Index")) << Shown().toStdString();
  EXPECT_TRUE(Shown().contains("section name")) << Shown().toStdString();
  EXPECT_FALSE(Shown().contains("PointList")) << Shown().toStdString();

  // An empty key begins every keyword, so the index lists them all.
  const char none[] = "";
  EXPECT_NE(Call(HELP_PARTIALKEY, Address(none)), 0);
  EXPECT_TRUE(Shown().contains("PointList")) << Shown().toStdString();
}

// Every help window can reach every topic by itself: its contents, back
// through the pages it showed, and a search of the keywords.
TEST_F(HelpViewerTest, AHelpWindowHasContentsBackAndASearch) {
  EXPECT_NE(Call(HELP_CONTEXT, 41), 0);
  HelpBrowser& window = *viewer_.Window(QString());
  // Back starts disabled because the window has no history yet.
  EXPECT_FALSE(window.BackButton().isEnabled()) << "nothing shown before";

  window.ContentsButton().click();
  EXPECT_TRUE(Shown().contains("Sections") && Shown().contains("Points")) << Shown().toStdString();
  emit window.anchorClicked(QUrl("topic:40"));
  EXPECT_TRUE(Shown().contains("About points.")) << Shown().toStdString();

  window.BackButton().click();
  // The contents page counts as a shown page, so Back returns to it first.
  EXPECT_TRUE(Shown().contains("Sections") && Shown().contains("Points")) << "the contents again";
  window.BackButton().click();
  EXPECT_TRUE(Shown().contains("Pairs of numbers.")) << Shown().toStdString();
  EXPECT_FALSE(window.BackButton().isEnabled());

  // The search field uses the same case-blind prefix match as a partial key.
  QTest::keyClicks(&window.SearchField(), "numpo");
  QTest::keyClick(&window.SearchField(), Qt::Key_Return);
  EXPECT_TRUE(Shown().contains("About points.")) << "the one topic with the keyword";
  window.SearchField().setText("section");
  QTest::keyClick(&window.SearchField(), Qt::Key_Return);
  EXPECT_TRUE(Shown().startsWith("Index")) << Shown().toStdString();
  EXPECT_TRUE(dialogs_.errors.empty()) << Errors();
}

TEST_F(HelpViewerTest, ContentsFinderPopupAndHelpOnHelp) {
  EXPECT_NE(Call(HELP_CONTENTS, 0), 0);
  EXPECT_TRUE(Shown().contains("Sections") && Shown().contains("Points")) << Shown().toStdString();
  EXPECT_NE(Call(HELP_FINDER, 0), 0);
  EXPECT_TRUE(Shown().contains("Index")) << Shown().toStdString();
  EXPECT_NE(Call(HELP_HELPONHELP, 0), 0);
  EXPECT_TRUE(Shown().startsWith("Using Help")) << Shown().toStdString();

  EXPECT_NE(Call(HELP_CONTEXTPOPUP, 41), 0);
  ASSERT_NE(viewer_.Popup(), nullptr);
  EXPECT_TRUE(viewer_.Popup()->isVisible());
  EXPECT_TRUE(viewer_.Popup()->toPlainText().contains("Pairs of numbers."));
  EXPECT_TRUE(dialogs_.errors.empty()) << Errors();
}

TEST_F(HelpViewerTest, SetWinPosPlacesTheNamedWindowAndQuitClosesEverything) {
  // The first field, 26, is the structure size. Position and size are in 1024ths of the screen, so
  // 512 x 512 is the top-left quarter.
  const HELPWININFO topLeftQuarter{26, 0, 0, 512, 512, 0, {0, 0}};
  EXPECT_NE(Call(HELP_SETWINPOS, Address(&topLeftQuarter)), 0);
  ASSERT_NE(Call(HELP_CONTEXT, 40), 0);
  const QRect screen = viewer_.Window(QString())->screen()->availableGeometry();
  const QRect placed = viewer_.Window(QString())->geometry();
  const QRect wanted = HelpWindowRect(topLeftQuarter, screen);
  // The platform may move and widen the window by its frame.
  constexpr int kFrame = 4;
  EXPECT_NEAR(placed.left(), wanted.left(), kFrame);
  EXPECT_NEAR(placed.top(), wanted.top(), kFrame);
  EXPECT_NEAR(placed.width(), wanted.width(), kFrame);
  EXPECT_NEAR(placed.height(), wanted.height(), kFrame);

  const HELPWININFO tooShort{20, 0, 0, 512, 512, 0, {0, 0}};
  // A structure size below 26 is refused.
  EXPECT_EQ(Call(HELP_SETWINPOS, Address(&tooShort)), 0);
  // A null structure pointer is refused.
  EXPECT_EQ(Call(HELP_SETWINPOS, 0), 0);

  const char quitText[5] = {};
  EXPECT_NE(Call(HELP_QUIT, Address(quitText)), 0);
  // Quit closes the windows, so none is found afterwards.
  EXPECT_EQ(viewer_.Window(QString()), nullptr);
  // An unknown command fails.
  EXPECT_EQ(Call(12345, 0), 0);
}

struct PlacementCase {
  const char* name;
  HELPWININFO info;
  QRect screen;
  QRect expected;
};

class HelpWindowRectTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(HelpWindowRectTest, ScalesUnitsOf1024ToTheScreen) {
  EXPECT_EQ(HelpWindowRect(GetParam().info, GetParam().screen), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, HelpWindowRectTest,
    testing::Values(PlacementCase{"Centre", {26, 256, 256, 512, 512, 0, {}}, {0, 0, 1024, 768}, {256, 192, 512, 384}},
                    PlacementCase{"TopLeftQuarter", {26, 0, 0, 512, 512, 0, {}}, {0, 0, 1920, 1080}, {0, 0, 960, 540}},
                    PlacementCase{"OffsetScreen", {26, 512, 1024, 512, 0, 0, {}}, {100, 50, 2048, 1024},
                                  {1124, 1074, 1024, 0}},
                    // The product of units and pixels passes 32 bits.
                    PlacementCase{"LargeUnits", {26, 1000000, 0, 1024, 1024, 0, {}}, {0, 0, 4096, 4096},
                                  {4000000, 0, 4096, 4096}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
