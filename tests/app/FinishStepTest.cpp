/*
 * Tests FinishStep, the step behind "Finish" that asks for a save path, shows the SaveOptions
 * dialog, and then writes or merges the accepted outlines into a region file. ScriptedDialogs
 * supplies the save path, or none for a cancel, and runs a queued script on each modal dialog.
 * passBack, passStringBack and traceSaved are FinishStep's outputs. Each output starts at a marker
 * value, so the tests can tell whether the step set it. The file's bytes are compared with
 * FormatRegionFile or MergeRegionFile on the same outlines, so those functions decide the expected
 * text.
 */
#include "app/FinishStep.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "app/SaveOptions.h"
#include "region/RegionFormat.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::ScriptedDialogs;
using test::TempFolder;
using test::WriteBytes;

// One accepted outline of three points; kOldFile is an existing file whose bytes must stay the
// same when nothing is saved.
const std::vector<Outline> kAccepted = {{{40, 40}, {50, 40}, {45, 48}}};
const std::string kOldFile = ";kept\r\n[Normal]\r\nNumPoints=3\r\nPointList=1,1,9,1,5,5\r\n";

// Records a test failure if the modal dialog is not a SaveOptions.
SaveOptions& Options(QDialog& dialog) {
  auto* options = qobject_cast<SaveOptions*>(&dialog);
  EXPECT_TRUE(options);
  return *options;
}

// Scripts for the save options dialog.
std::function<void(QDialog&)> PressOk() {
  // Accepts the options as they stand when shown: replace, in the default section.
  return [](QDialog& dialog) { QTest::mouseClick(Options(dialog).OKButton, Qt::LeftButton); };
}
// Picks a section, chooses Append instead of Replace, and confirms with OK.
std::function<void(QDialog&)> AppendTo(const QString& section) {
  return [section](QDialog& dialog) {
    SaveOptions& options = Options(dialog);
    options.Section->setCurrentText(section);
    options.Append->setChecked(true);
    QTest::mouseClick(options.OKButton, Qt::LeftButton);
  };
}

// Every RunWith makes a fresh FinishStep, but comDlg, dialogs and the outputs live through the
// whole test, so a second run sees what the first left.
class Finish : public ::testing::Test {
 protected:
  // Clicks "Finish" with the Save dialog answering `path` (or a cancel).
  void RunWith(std::optional<QString> path) {
    // One save answer per run; std::nullopt makes the Save dialog report a cancel.
    dialogs.saveAnswers.push_back(std::move(path));
    FinishStep{comDlg, dialogs, passBack, passStringBack, traceSaved}.Run(kAccepted);
  }

  TempFolder folder;
  const QString target = test::QtPath(folder, "region.txt");
  ScriptedDialogs dialogs;
  CommonDialog comDlg{dialogs};
  // 5 and "earlier" are markers: a run that leaves them unchanged never reached the options
  // dialog's result.
  int16_t passBack = 5;
  QString passStringBack = QStringLiteral("earlier");
  bool traceSaved = false;
};

TEST_F(Finish, AsksForTheFileWithTheSaveSettings) {
  comDlg.FileName = QStringLiteral("/elsewhere/skin.bmp");
  comDlg.FilterIndex = 2;
  RunWith(std::nullopt);
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  const FileDialogRequest& request = dialogs.saveRequests[0];
  EXPECT_EQ(request.title, "Save Region.txt");
  EXPECT_EQ(request.defaultExt, ".txt");
  EXPECT_EQ(request.filter, "Text Files(*.txt)|*.txt|All Files(*.*)|*.*");
  EXPECT_EQ(request.flags, 0x200804u);
  // The suggested name is region.txt, not the skin.bmp held in comDlg.FileName.
  EXPECT_EQ(request.fileName, "region.txt");
  EXPECT_EQ(request.filterIndex, 2) << "the filter index is the component's own";
}

// Cancelling the Save dialog stops before the options: passBack keeps 5 and no error is shown.
TEST_F(Finish, CancelledSaveDialogChangesNothing) {
  WriteBytes(target.toStdString(), kOldFile);
  RunWith(std::nullopt);
  EXPECT_EQ(ReadBytes(target.toStdString()), kOldFile);
  EXPECT_FALSE(traceSaved);
  EXPECT_EQ(passBack, 5);
  EXPECT_TRUE(dialogs.errors.empty());
}

// Cancelling the options sets passBack to kCancelled but leaves the section text and the file
// alone, even though a section was typed first.
TEST_F(Finish, CancelledOptionsChangeNothing) {
  WriteBytes(target.toStdString(), kOldFile);
  dialogs.modalScripts.push_back([](QDialog& dialog) {
    Options(dialog).Section->setCurrentText("WindowShade");
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  RunWith(target);
  EXPECT_EQ(ReadBytes(target.toStdString()), kOldFile);
  EXPECT_FALSE(traceSaved);
  EXPECT_EQ(passBack, kCancelled);
  EXPECT_EQ(passStringBack, "earlier");
}

// For a missing file the Overwrite frame is hidden and the label names the file to be created;
// accepting the defaults gives kReplace and section "Normal".
TEST_F(Finish, MissingFileIsAnnouncedAndWrittenNew) {
  dialogs.modalScripts.push_back([this](QDialog& dialog) {
    SaveOptions& options = Options(dialog);
    EXPECT_EQ(passBack, kCancelled) << "cleared before the dialog shows";
    EXPECT_FALSE(options.Overwrite->isVisible());
    EXPECT_TRUE(options.FileDisplay->isVisible());
    EXPECT_EQ(options.FileDisplay->text(), target + " will be created...");
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  RunWith(target);
  EXPECT_EQ(passBack, kReplace);
  EXPECT_EQ(passStringBack, "Normal");
  EXPECT_EQ(ReadBytes(target.toStdString()), FormatRegionFile(kAccepted, "Normal"));
  EXPECT_TRUE(traceSaved);
}

// For an existing file the Overwrite frame shows; the lowercase section is passed on as typed.
TEST_F(Finish, ExistingFileShowsTheFrameAndAppendMerges) {
  WriteBytes(target.toStdString(), kOldFile);
  dialogs.modalScripts.push_back([](QDialog& dialog) {
    EXPECT_TRUE(Options(dialog).Overwrite->isVisible());
    EXPECT_EQ(Options(dialog).FileDisplay->text(), "Creating filename");
    AppendTo("normal")(dialog);
  });
  RunWith(target);
  EXPECT_EQ(ReadBytes(target.toStdString()), MergeRegionFile(kOldFile, kAccepted, "normal"));
  EXPECT_TRUE(traceSaved);
}

// Replace discards kOldFile completely, so the result equals a fresh format of the new section.
TEST_F(Finish, ReplaceRewritesTheWholeFile) {
  WriteBytes(target.toStdString(), kOldFile);
  dialogs.modalScripts.push_back([](QDialog& dialog) {
    Options(dialog).Section->setCurrentText("Equalizer");
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  RunWith(target);
  EXPECT_EQ(ReadBytes(target.toStdString()), FormatRegionFile(kAccepted, "Equalizer"));
}

// A name beginning with a dot still counts as an existing file and gets the Overwrite frame.
TEST_F(Finish, HiddenFileCountsAsExisting) {
  const QString hidden = test::QtPath(folder, ".region.txt");
  WriteBytes(hidden.toStdString(), kOldFile);
  dialogs.modalScripts.push_back([](QDialog& dialog) {
    EXPECT_TRUE(Options(dialog).Overwrite->isVisible());
    AppendTo("Normal")(dialog);
  });
  RunWith(hidden);
  EXPECT_EQ(ReadBytes(hidden.toStdString()), MergeRegionFile(kOldFile, kAccepted, "Normal"));
}

// The file may appear while the options are shown: the second lookup decides.
TEST_F(Finish, FileCreatedMeanwhileIsMergedInto) {
  dialogs.modalScripts.push_back([this](QDialog& dialog) {
    WriteBytes(target.toStdString(), kOldFile);
    AppendTo("Normal")(dialog);
  });
  RunWith(target);
  EXPECT_EQ(ReadBytes(target.toStdString()), MergeRegionFile(kOldFile, kAccepted, "Normal"));
}

// The first run appends to WindowShade; the second showing must still open with Normal and
// Replace, not the last run's choices.
TEST_F(Finish, EveryShowingStartsFromTheDesignValues) {
  WriteBytes(target.toStdString(), kOldFile);
  dialogs.modalScripts.push_back(AppendTo("WindowShade"));
  dialogs.modalScripts.push_back([](QDialog& dialog) {
    SaveOptions& options = Options(dialog);
    EXPECT_EQ(options.Section->currentText(), "Normal");
    EXPECT_TRUE(options.Replace->isChecked());
    EXPECT_TRUE(options.Overwrite->isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  RunWith(target);
  RunWith(target);
  EXPECT_EQ(dialogs.saveRequests.at(1).fileName, "region.txt");
}

// A save that fails leaves the old file and TraceSaved alone and tells the
// user which file failed and why; the faults themselves are the safe save's
// to test.
TEST_F(Finish, FailedSaveKeepsFileAndFlagAndTellsTheUser) {
  WriteBytes(target.toStdString(), kOldFile);
  dialogs.modalScripts.push_back(PressOk());
  {
    // While fullDisk is in scope the write is expected to fail with "File too large"; the earlier
    // file must remain.
    test::FileSizeLimit fullDisk(64);
    RunWith(target);
  }
  EXPECT_FALSE(traceSaved);
  EXPECT_EQ(ReadBytes(target.toStdString()), kOldFile);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0].title, "Save Region.txt");
  EXPECT_TRUE(dialogs.errors[0].text.contains("\"" + target + "\": File too large"))
      << dialogs.errors[0].text.toStdString();
}

}  // namespace
}  // namespace quorvel
