// The skin view in the window: a skin opened from the command line, by a
// drop or through the Open Skin dialogs; its sections, its windows cut
// under each reading; converting, leaving out and saving.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTransform>
#include <QUrl>
#include <filesystem>
#include <sstream>

#include "app/OutlineChoice.h"
#include "app/SkinEntrance.h"
#include "app/SkinView.h"
#include "app/SkinWindowStack.h"
#include "app/TraceEdgeForm.h"
#include "region/RegionFileReader.h"
#include "region/RegionReadings.h"
#include "region/RegionSections.h"
#include "skin/SkinArchive.h"
#include "skin/SkinDocument.h"
#include "support/CliRunner.h"
#include "support/QtTempFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/SectionPolygons.h"
#include "support/SkinFixtures.h"
#include "toolkit/MaskRegion.h"
#include "toolkit/PictureSurface.h"
#include "toolkit/ShapedPicture.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::ScriptedDialogs;
using test::SkinFile;
using test::TempFolder;
using test::WriteBytes;

// Normal: two squares that overlap, which players read otherwise under
// union and winding than under the alternate fill; WindowShade: one bar.
const std::vector<Outline> kNormal{Outline{{20, 10}, {120, 10}, {120, 90}, {20, 90}},
                                   Outline{{80, 50}, {200, 50}, {200, 110}, {80, 110}}};
const std::vector<Outline> kShade{Outline{{5, 0}, {275, 0}, {275, 14}, {5, 14}}};
const std::string kRegion = "; made by hand\r\n" + FormatRegionSections({{"Normal", PolygonList(kNormal)},
                                                                         {"WindowShade", PolygonList(kShade)}});

std::vector<SkinFile> TestSkinFiles() {
  std::vector<SkinFile> files = test::TwoBitmapSkin();
  files.push_back({"Region.TXT", kRegion});
  return files;
}

class SkinViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(archive.toStdString(), test::ZipBytes(TestSkinFiles()));
    test::WriteSkinFolder(folder.Path("folder"), TestSkinFiles());
    form.SetEventPump([] {});
  }

  SkinView& View() {
    EXPECT_NE(form.Skins().View(), nullptr);
    return *form.Skins().View();
  }
  QString Cell(int row, int column) { return View().Sections().item(row, column)->text(); }

  TempFolder folder;
  const QString archive = test::QtPath(folder, "skin.wsz");
  ScriptedDialogs dialogs;
  TraceEdgeForm form{dialogs};
};

// From the command line, an archive opens in the skin view: each section
// with its bitmap and part, its source, its counts and its verdicts (the
// region file's own sections against its alternate fill).
TEST_F(SkinViewTest, AnArchiveOnTheCommandLineOpensInTheView) {
  form.Startup(archive);
  ASSERT_TRUE(View().isVisible());
  EXPECT_FALSE(form.PBox().isVisibleTo(&form)) << "the bitmap window loads nothing";
  ASSERT_EQ(View().Sections().rowCount(), 4);
  const QStringList normal{
      "Normal", "main.bmp, 275 x 116 at 0,0", "region file", "2", "8", "differs", "differs", "exact", "differs"};
  for (int column = 0; column < normal.size(); ++column) EXPECT_EQ(Cell(0, column), normal[column]) << column;
  EXPECT_EQ(Cell(1, 1), "titlebar.bmp, 275 x 14 at 27,29");
  for (int column = 5; column < 9; ++column) EXPECT_EQ(Cell(1, column), "exact");
  EXPECT_EQ(Cell(2, 1), "eqmain (missing), 275 x 116 at 0,0");
  EXPECT_EQ(Cell(2, 2), "none");
}

// A bitmap that cannot give its window's part says why in the row, and its
// window does not show.
TEST_F(SkinViewTest, ARowSaysWhyABitmapGivesNoWindow) {
  const QString skin = test::QtPath(folder, "small.wsz");
  WriteBytes(skin.toStdString(), test::ZipBytes({{"main.bmp", test::PictureBytes(test::MainBitmap())},
                                                 {"titlebar.bmp", test::PictureBytes(test::PlainBitmap(100, 10))},
                                                 {"eqmain.bmp", "not a picture"}}));
  form.Startup(skin);
  EXPECT_EQ(Cell(0, 1), "main.bmp, 275 x 116 at 0,0");
  EXPECT_EQ(Cell(1, 1), "titlebar.bmp (too small for its part), 275 x 14 at 27,29");
  EXPECT_EQ(Cell(2, 1), "eqmain.bmp (unreadable), 275 x 116 at 0,0");
  EXPECT_EQ(Cell(3, 1), "eq_ex (missing), 275 x 14 at 0,0");
  EXPECT_TRUE(View().Windows().At(0).isVisible());
  EXPECT_FALSE(View().Windows().At(1).isVisible());
}

// Each window is its part of the bitmap, cut to its section's region under
// the reading chosen; a window without a bitmap does not show.
TEST_F(SkinViewTest, EachWindowIsCutToItsSectionUnderTheReadingChosen) {
  form.Startup(archive);
  SkinWindowStack& windows = View().Windows();
  ASSERT_EQ(windows.Count(), 4u);
  for (const RegionReading reading : kAllReadings) {
    View().Choice(reading).click();
    const QRegion expected = MaskToRegion(ReadRegion(PolygonList(kNormal), reading, 0, 0, 275, 116));
    EXPECT_EQ(windows.At(0).mask(), expected) << ReadingName(reading);
  }
  EXPECT_EQ(windows.At(0).size(), QSize(275, 116));
  EXPECT_EQ(windows.At(1).size(), QSize(275, 14));
  EXPECT_EQ(windows.At(1).pos(), windows.At(0).pos() + QPoint(0, 116)) << "docked under the main window";
  EXPECT_FALSE(windows.At(2).isVisible());

  form.PBox().SetZoom(2);  // as Ctrl+plus zooms the window
  form.Skins().ZoomChanged();
  EXPECT_EQ(windows.At(0).size(), QSize(550, 232));
  EXPECT_EQ(windows.At(0).mask(), QTransform::fromScale(2, 2).map(MaskToRegion(
                                      ReadRegion(PolygonList(kNormal), RegionReading::Winding, 0, 0, 275, 116))));
  EXPECT_EQ(windows.At(1).pos(), windows.At(0).pos() + QPoint(0, 232));
}

// A folder dropped on the window, or chosen in Open Skin Folder, opens in
// the view; a picture dropped still loads as before.
TEST_F(SkinViewTest, AFolderOpensByDropAndByTheFolderDialog) {
  const QString skinFolder = test::QtPath(folder, "folder");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(skinFolder)});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&form, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&form, &drop);
  QCoreApplication::processEvents();
  ASSERT_NE(form.Skins().View(), nullptr);
  EXPECT_EQ(Cell(0, 2), "region file");
  EXPECT_TRUE(dialogs.errors.empty());

  dialogs.folderAnswers.push_back(skinFolder);
  form.Skins().OpenFolderClick();
  EXPECT_EQ(dialogs.folderRequests.size(), 1u);
  EXPECT_TRUE(View().isVisible());
}

// Converting rewrites a section as rectangles of its alternate fill, exact
// under every reading; Save into the folder rewrites the region file found,
// whatever its letter case, and keeps every other byte.
TEST_F(SkinViewTest, ConvertAndLeaveOutThenSaveIntoTheFolder) {
  form.Startup(test::QtPath(folder, "folder"));
  View().Sections().setCurrentCell(0, 0);
  View().ConvertClick();
  EXPECT_EQ(Cell(0, 2), "rectangles");
  for (int column = 5; column < 9; ++column) EXPECT_EQ(Cell(0, column), "exact");
  View().Sections().setCurrentCell(1, 0);
  View().LeaveOutClick();
  EXPECT_EQ(Cell(1, 2), "left out");
  ASSERT_TRUE(View().SaveButton().isEnabled());
  View().SaveButton().click();
  ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().text.toStdString();

  const std::string saved = ReadBytes(folder.Path("folder/Region.TXT"));
  EXPECT_EQ(saved.rfind("; made by hand\r\n", 0), 0u);
  EXPECT_EQ(ReadRegion(test::SectionPolygons(saved, "Normal"), RegionReading::Union, 0, 0, 275, 116).inside,
            ReadRegion(PolygonList(kNormal), RegionReading::Alternate, 0, 0, 275, 116).inside);
  EXPECT_FALSE(HasSection(saved, "WindowShade")) << "left out";
  EXPECT_FALSE(std::filesystem::exists(folder.Path("folder/region.txt")));
  EXPECT_FALSE(View().SaveButton().isEnabled()) << "read again from what was saved";
}

// An archive is saved as the question says: into a new archive beside it,
// or into itself; every other entry is kept byte for byte.
TEST_F(SkinViewTest, AnArchiveIsSavedWhereTheQuestionSays) {
  form.Startup(archive);
  View().Sections().setCurrentCell(0, 0);
  View().ConvertClick();
  const std::string before = ReadBytes(archive.toStdString());
  const auto answer = [this](const QString& caption) {
    dialogs.modalScripts.push_back([caption](QDialog& dialog) {
      for (QAbstractButton* button : qobject_cast<QMessageBox*>(&dialog)->buttons()) {
        if (button->text() == caption) button->click();
      }
    });
  };
  answer("A &New Archive...");
  const QString beside = test::QtPath(folder, "skin-region.wsz");
  dialogs.saveAnswers.push_back(beside);
  View().SaveClick();
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests.back().fileName, "skin-region.wsz");
  EXPECT_EQ(ReadBytes(archive.toStdString()), before) << "the archive itself is untouched";
  auto reopened = SkinArchive::Open(beside.toStdString());
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<SkinArchive>>(reopened));
  const SkinArchive& written = *std::get<std::unique_ptr<SkinArchive>>(reopened);
  EXPECT_EQ(std::get<std::string>(written.Read("main.bmp")), TestSkinFiles()[0].bytes);
  EXPECT_EQ(ReadRegion(test::SectionPolygons(std::get<std::string>(written.Read("Region.TXT")), "Normal"),
                       RegionReading::Winding, 0, 0, 275, 116)
                .inside,
            ReadRegion(PolygonList(kNormal), RegionReading::Alternate, 0, 0, 275, 116).inside);
}

// Opening another skin, closing the view or ending the program with
// changes unsaved asks first; No keeps the skin and its changes.
TEST_F(SkinViewTest, UnsavedChangesAreAskedAboutBeforeTheyGo) {
  form.Startup(archive);
  View().Sections().setCurrentCell(1, 0);
  View().LeaveOutClick();
  dialogs.yesNoAnswers.push_back(false);
  EXPECT_FALSE(View().Open(test::QtPath(folder, "folder")));
  EXPECT_EQ(Cell(1, 2), "left out");
  dialogs.yesNoAnswers.push_back(false);
  EXPECT_FALSE(View().close());
  dialogs.yesNoAnswers.push_back(true);
  EXPECT_TRUE(View().Open(test::QtPath(folder, "folder")));
  EXPECT_EQ(Cell(1, 2), "region file");
  EXPECT_EQ(dialogs.questions.size(), 3u);

  View().LeaveOutClick();
  dialogs.yesNoAnswers.push_back(false);
  EXPECT_FALSE(form.close()) << "nor does the program end";
  EXPECT_EQ(dialogs.questions.back().title, "Skin not saved");
}

// WindowShade shaped in the window (its part as a picture of its own,
// exact rectangles, every outline added), then saved into the archive
// itself: the archive's region file is the one quorvel-cli skin writes
// for the same colour.
TEST_F(SkinViewTest, ShapingASectionInTheWindowGivesTheCommandLinesFile) {
  const std::vector<SkinFile> bitmaps = test::TwoBitmapSkin();
  WriteBytes(archive.toStdString(), test::ZipBytes(bitmaps));
  const std::string copy = folder.Path("copy.wsz");
  WriteBytes(copy, test::ZipBytes(bitmaps));
  form.Startup(archive);
  View().Sections().setCurrentCell(1, 0);
  View().ShapeClick();
  ASSERT_EQ(form.Document().Picture().size(), QSize(275, 14)) << "the part is the window's picture";
  form.ChoiceMenu().ActionFor(OutlineChoice::ExactRectangles).trigger();
  form.TraceButton().click();
  while (form.AddButton().isEnabled()) form.AddButton().click();
  form.TraceButton().click();  // Finish
  EXPECT_TRUE(dialogs.saveRequests.empty()) << "no Save dialog";
  EXPECT_EQ(Cell(1, 2), "traced now");
  for (int column = 5; column < 9; ++column) EXPECT_EQ(Cell(1, column), "exact");

  dialogs.modalScripts.push_back([](QDialog& dialog) {
    for (QAbstractButton* button : qobject_cast<QMessageBox*>(&dialog)->buttons()) {
      if (button->text() == "The &Archive Itself") button->click();
    }
  });
  View().SaveClick();
  ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().text.toStdString();

  const test::CliRun cli = test::RunCli({"skin", copy, "--colour", "WindowShade=FF00FF", "--merge"});
  ASSERT_EQ(cli.exitCode, 0) << cli.err;
  const auto Region = [](const std::string& path) {
    auto opened = SkinArchive::Open(path);
    return std::get<std::string>(std::get<std::unique_ptr<SkinArchive>>(opened)->Read("region.txt"));
  };
  EXPECT_EQ(Region(archive.toStdString()), Region(folder.Path("copy-region.wsz")));

  // Once the skin is closed, Finish saves a region file as usual.
  ASSERT_TRUE(View().close());
  dialogs.saveAnswers.push_back(std::nullopt);
  form.TraceButton().click();
  EXPECT_EQ(dialogs.saveRequests.size(), 1u);
}

}  // namespace
}  // namespace quorvel
