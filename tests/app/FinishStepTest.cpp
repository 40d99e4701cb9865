#include "app/FinishStep.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include "app/SaveOptions.h"
#include "regionfile/RegionFormat.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::RunningAsRoot;
using test::ScriptedDialogs;
using test::TempFolder;
using test::WriteBytes;

const std::vector<Outline> kAccepted = {{{40, 40}, {50, 40}, {45, 48}}};
const std::string kOldFile = ";kept\r\n[Normal]\r\nNumPoints=3\r\nPointList=1,1,9,1,5,5\r\n";

SaveOptions& Options(QDialog& dialog) {
  auto* options = qobject_cast<SaveOptions*>(&dialog);
  EXPECT_TRUE(options);
  return *options;
}

// Scripts for the save options dialog.
std::function<void(QDialog&)> PressOk() {
  return [](QDialog& dialog) { QTest::mouseClick(Options(dialog).OKButton, Qt::LeftButton); };
}
std::function<void(QDialog&)> AppendTo(const QString& section) {
  return [section](QDialog& dialog) {
    SaveOptions& options = Options(dialog);
    options.Section->setCurrentText(section);
    options.Append->setChecked(true);
    QTest::mouseClick(options.OKButton, Qt::LeftButton);
  };
}

class Finish : public ::testing::Test {
 protected:
  // Clicks "Finish" with the Save dialog answering `path` (or a cancel).
  void RunWith(std::optional<QString> path) {
    dialogs.saveAnswers.push_back(std::move(path));
    FinishStep{comDlg, dialogs, passBack, passStringBack, traceSaved}.Run(kAccepted);
  }

  TempFolder folder;
  const QString target = QString::fromStdString(folder.Path("region.txt"));
  ScriptedDialogs dialogs;
  CommonDialog comDlg{dialogs};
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
  EXPECT_EQ(request.fileName, "region.txt");
  EXPECT_EQ(request.filterIndex, 2) << "the filter index is the component's own";
}

TEST_F(Finish, CancelledSaveDialogChangesNothing) {
  WriteBytes(target.toStdString(), kOldFile);
  RunWith(std::nullopt);
  EXPECT_EQ(ReadBytes(target.toStdString()), kOldFile);
  EXPECT_FALSE(traceSaved);
  EXPECT_EQ(passBack, 5);
  EXPECT_TRUE(dialogs.errors.empty());
}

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

TEST_F(Finish, ReplaceRewritesTheWholeFile) {
  WriteBytes(target.toStdString(), kOldFile);
  dialogs.modalScripts.push_back([](QDialog& dialog) {
    Options(dialog).Section->setCurrentText("Equalizer");
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  RunWith(target);
  EXPECT_EQ(ReadBytes(target.toStdString()), FormatRegionFile(kAccepted, "Equalizer"));
}

TEST_F(Finish, HiddenFileCountsAsExisting) {
  const QString hidden = QString::fromStdString(folder.Path(".region.txt"));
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

// Saves that fail must leave the old file and TraceSaved alone and tell
// the user which file failed and why.
struct FailingSave {
  const char* name;
  // Prepares the folder; returns the path the user picks.
  std::function<std::string(TempFolder&)> prepare;
  std::string reason;
  bool needsNonRoot = false;
  rlim_t fileSizeLimit = RLIM_INFINITY;  // a small limit stands in for a full disk
};

// Test names, not bytes, in failure messages.
void PrintTo(const FailingSave& row, std::ostream* out) { *out << row.name; }

class FailedFinish : public Finish, public ::testing::WithParamInterface<FailingSave> {};

TEST_P(FailedFinish, KeepsFileAndFlagAndTellsTheUser) {
  if (GetParam().needsNonRoot && RunningAsRoot()) GTEST_SKIP() << "permission bits do not stop the superuser";
  const std::string path = GetParam().prepare(folder);
  const bool hadFile = std::filesystem::is_regular_file(path);
  const std::string before = hadFile ? ReadBytes(path) : std::string();
  dialogs.modalScripts.push_back(PressOk());

  {
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = std::min(saved.rlim_cur, GetParam().fileSizeLimit);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limited);
    RunWith(QString::fromStdString(path));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
  }
  ::chmod(folder.Root().c_str(), 0755);

  EXPECT_FALSE(traceSaved);
  if (hadFile) {
    EXPECT_EQ(ReadBytes(path), before);
  }
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0].title, "Save Region.txt");
  EXPECT_TRUE(dialogs.errors[0].text.contains(QString::fromStdString("\"" + path + "\": " + GetParam().reason)))
      << dialogs.errors[0].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Finish, FailedFinish,
    ::testing::Values(
        FailingSave{"TargetIsAFolder",
                    [](TempFolder& f) {
                      std::filesystem::create_directory(f.Path("region.txt"));
                      return f.Path("region.txt");
                    },
                    "Is a directory"},
        FailingSave{"LinkToDevFull",
                    [](TempFolder& f) {
                      std::filesystem::create_symlink("/dev/full", f.Path("region.txt"));
                      return f.Path("region.txt");
                    },
                    "Not an ordinary file"},
        FailingSave{"DiskFull",
                    [](TempFolder& f) {
                      WriteBytes(f.Path("region.txt"), kOldFile);
                      return f.Path("region.txt");
                    },
                    "File too large", false, 64},
        FailingSave{"ReadOnlyFolder",
                    [](TempFolder& f) {
                      WriteBytes(f.Path("region.txt"), kOldFile);
                      ::chmod(f.Root().c_str(), 0555);
                      return f.Path("region.txt");
                    },
                    "Permission denied", true}),
    [](const ::testing::TestParamInfo<FailingSave>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
