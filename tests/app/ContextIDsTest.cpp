/*
 * Tests the help calls in ContextIDs against a recording viewer that collects each call made while
 * it exists. InitHelp must come first in every case: it stores the owner widget and help folder,
 * builds the help file path, and resets the window record. Each Show/Run/Quit function then makes
 * exactly one viewer call with that file, a command code, and either a data word or a text, and
 * returns the viewer's result. SetHelpWindowPos sends a copy of the window record.
 */
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "app/ContextIDs.h"
#include "support/RecordingHelpViewer.h"
#include "toolkit/ContextHelp.h"

namespace quorvel {
namespace {

using test::RecordingHelpViewer;

// The folder every fixture passes to InitHelp; kHelpFile is the path the help calls are then
// expected to use.
constexpr char kFolder[] = "/opt/quorvel";
constexpr char kHelpFile[] = "/opt/quorvel/Quorvel.HLP";

// One row per folder: the name labels the generated test, and helpFile is the exact path expected
// after joining.
struct PathCase {
  const char* name;
  const char* folder;
  const char* helpFile;
};

class HelpFilePathTest : public testing::TestWithParam<PathCase> {};

// InitHelp is given no owner here because only the joined path is checked.
TEST_P(HelpFilePathTest, JoinsTheFolderAndTheFileNameWithOneSeparator) {
  InitHelp(nullptr, QString::fromUtf8(GetParam().folder));
  EXPECT_EQ(ApplicationHelpFile().toStdString(), GetParam().helpFile);
}

// The lambda turns each row's name into the test's suffix, such as HelpFilePathTest/Folders.Root.
INSTANTIATE_TEST_SUITE_P(
    Folders, HelpFilePathTest,
    testing::Values(PathCase{"Folder", "/opt/quorvel", "/opt/quorvel/Quorvel.HLP"},
                    PathCase{"Root", "/", "/Quorvel.HLP"},
                    // Only the test for the separator ignores spaces; the folder is joined as given.
                    PathCase{"SpaceAfterSeparator", "/opt/ ", "/opt/ Quorvel.HLP"},
                    PathCase{"SpaceBeforeRoot", " /", " /Quorvel.HLP"},
                    PathCase{"SpaceInFolderName", "/opt/my tools", "/opt/my tools/Quorvel.HLP"}),
    [](const auto& info) { return std::string(info.param.name); });

// One row per operation: the one call it makes.
struct OperationCase {
  // Rows with a text check only the text; the others check only the data word.
  const char* name;
  std::function<int32_t()> operation;
  const char* file;
  uint32_t command;
  uintptr_t number;                // the data word, for commands that pass a number
  std::optional<std::string> text;  // the text, for commands that pass one
};

class HelpOperationTest : public testing::TestWithParam<OperationCase> {
 protected:
  // Runs before each row, so every call should carry owner_ and the path built from kFolder.
  void SetUp() override { InitHelp(&owner_, QString::fromUtf8(kFolder)); }
  QWidget owner_;
  RecordingHelpViewer viewer_;
};

TEST_P(HelpOperationTest, MakesExactlyItsOneCallAndReturnsTheViewersResult) {
  const OperationCase& row = GetParam();
  // The result is set to an arbitrary 7 so the test can see the operation returns the viewer's
  // result rather than a value of its own.
  viewer_.result = 7;
  EXPECT_EQ(row.operation(), 7);
  // Exactly one call: an operation that called the viewer twice, or not at all, fails here before
  // the fields are read.
  ASSERT_EQ(viewer_.calls.size(), 1u);
  const auto& call = viewer_.calls.front();
  EXPECT_EQ(call.owner, &owner_);
  EXPECT_EQ(call.file, row.file);
  EXPECT_EQ(call.command, row.command);
  if (row.text) {
    EXPECT_EQ(call.text, row.text);
  } else {
    EXPECT_EQ(call.data, row.number);
  }
}

// Four NUL bytes, so the text has length 4; an empty literal would give an empty string.
const std::string kQuitText(4, '\0');

INSTANTIATE_TEST_SUITE_P(
    Operations, HelpOperationTest,
    testing::Values(
        OperationCase{"Popup", [] { return ShowHelpPopup(270); }, kHelpFile, HELP_CONTEXTPOPUP, 270, {}},
        OperationCase{"Context", [] { return ShowHelpContext(250); }, kHelpFile, HELP_CONTEXT, 250, {}},
        OperationCase{"FixedTopic", [] { return ShowFixedHelpTopic(); }, kHelpFile, HELP_CONTEXT, 64000, {}},
        OperationCase{"Finder", [] { return ShowHelpFinder(); }, kHelpFile, HELP_FINDER, 0, {}},
        OperationCase{"Contents", [] { return ShowHelpContents(); }, kHelpFile, HELP_CONTENTS, 0, {}},
        OperationCase{"HelpOnHelp", [] { return ShowHelpOnHelp(); }, kHelpFile, HELP_HELPONHELP, 0, {}},
        OperationCase{"InWindow03", [] { return ShowHelpInWindow03(40); }, "/opt/quorvel/Quorvel.HLP>HlpWnd03",
                      HELP_CONTEXT, 40, {}},
        OperationCase{"InWindow02", [] { return ShowHelpInWindow02(41); }, "/opt/quorvel/Quorvel.HLP>HlpWnd02",
                      HELP_CONTEXT, 41, {}},
        OperationCase{"Search", [] { return ShowHelpSearch(); }, kHelpFile, HELP_PARTIALKEY, 0, ""},
        OperationCase{"Keyword", [] { return ShowHelpKeyword("Skip"); }, kHelpFile, HELP_PARTIALKEY, 0, "Skip"},
        OperationCase{"KeywordTrimmed", [] { return ShowHelpKeyword("  Set Area  "); }, kHelpFile,
                      HELP_PARTIALKEY, 0, "Set Area"},
        OperationCase{"KeywordKeepsTabs", [] { return ShowHelpKeyword("\tarea "); }, kHelpFile,
                      HELP_PARTIALKEY, 0, "\tarea"},
        OperationCase{"KeywordOfSpaces", [] { return ShowHelpKeyword("   "); }, kHelpFile, HELP_PARTIALKEY, 0, ""},
        OperationCase{"Macro", [] { return RunHelpMacro(" CloseWindow() "); }, kHelpFile, HELP_COMMAND, 0,
                      " CloseWindow() "},
        OperationCase{"Quit", [] { return QuitHelp(); }, kHelpFile, HELP_QUIT, 0, kQuitText}),
    [](const auto& info) { return std::string(info.param.name); });

// The viewer is created before InitHelp, so its empty call list would show if InitHelp called it;
// only the two SetHelpWindowPos calls should be recorded.
TEST(HelpWindowPositionTest, InitHelpFillsTheRecordAndSetHelpWindowPosReplacesFourFields) {
  RecordingHelpViewer viewer;
  InitHelp(nullptr, QString::fromUtf8(kFolder));
  // Defaults that InitHelp writes into the record: size field 26, x 256, dy 512.
  EXPECT_EQ(HelpWindowInfo().wStructSize, 26);
  EXPECT_EQ(HelpWindowInfo().x, 256);
  EXPECT_EQ(HelpWindowInfo().dy, 512);

  // Each call should send HELP_SETWINPOS with its own copy of the record, so calls[0] still shows
  // the first call's values after the second call.
  SetHelpWindowPos(0, 0, 512, 512);
  SetHelpWindowPos(-3, 100, 1024, 32767);
  ASSERT_EQ(viewer.calls.size(), 2u);
  EXPECT_EQ(viewer.calls[0].command, HELP_SETWINPOS);
  EXPECT_EQ(viewer.calls[0].file, kHelpFile);
  ASSERT_TRUE(viewer.calls[0].record);
  const HELPWININFO& topLeftQuarter = *viewer.calls[0].record;
  EXPECT_EQ(topLeftQuarter.wStructSize, 26);
  EXPECT_EQ(topLeftQuarter.x, 0);
  EXPECT_EQ(topLeftQuarter.y, 0);
  EXPECT_EQ(topLeftQuarter.dx, 512);
  EXPECT_EQ(topLeftQuarter.dy, 512);
  // Fields outside the four positions keep InitHelp's values: wMax 0 and an empty member name.
  EXPECT_EQ(topLeftQuarter.wMax, 0);
  EXPECT_EQ(topLeftQuarter.rgchMember[0], '\0');
  EXPECT_EQ(topLeftQuarter.rgchMember[1], '\0');
  // Negative and large positions widen to 32 bits unchanged.
  ASSERT_TRUE(viewer.calls[1].record);
  EXPECT_EQ(viewer.calls[1].record->x, -3);
  EXPECT_EQ(viewer.calls[1].record->dy, 32767);
  EXPECT_EQ(viewer.calls[1].record->wStructSize, 26);

  // A new start puts the record back.
  InitHelp(nullptr, QString::fromUtf8(kFolder));
  EXPECT_EQ(HelpWindowInfo().x, 256);
  EXPECT_EQ(HelpWindowInfo().dx, 512);
}

// InitHelp only stores state; it makes no viewer call.
TEST(InitHelpTest, RemembersTheOwnerAndCallsNoViewer) {
  RecordingHelpViewer viewer;
  QWidget owner;
  InitHelp(&owner, QString::fromUtf8(kFolder));
  EXPECT_EQ(HelpOwner(), &owner);
  EXPECT_TRUE(viewer.calls.empty());
}

}  // namespace
}  // namespace quorvel
