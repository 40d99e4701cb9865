// "Open Region File" in the window: a section of an existing file drawn
// over the picture with the preview's counts, and Finish appending to it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTest>
#include <sstream>

#include "app/OpenedRegionFile.h"
#include "app/RegionPreview.h"
#include "app/SaveOptions.h"
#include "app/SectionChoice.h"
#include "app/TraceEdgeForm.h"
#include "region/RegionFileReader.h"
#include "region/RegionSections.h"
#include "support/QtTempFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/SectionPolygons.h"
#include "toolkit/PictureSurface.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::ScriptedDialogs;
using test::TempFolder;
using test::WriteBytes;

// The 2 x 2 block's exact outline, and a square beside it that misses it.
const Outline kBlock{{1, 1}, {3, 1}, {3, 3}, {1, 3}};
const Outline kBeside{{3, 0}, {5, 0}, {5, 2}, {3, 2}};

class OpenedRegionWiring : public ::testing::Test {
 protected:
  // A dark 2 x 2 block on magenta, and a region file beside it.
  void SetUp() override {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    for (QPoint p : {QPoint(1, 1), QPoint(2, 1), QPoint(1, 2), QPoint(2, 2)}) image.setPixel(p, qRgb(0x30, 0x30, 0x30));
    ASSERT_TRUE(image.save(test::QtPath(folder, "block.bmp"), "BMP"));
    std::filesystem::create_directory(folder.Path("old"));
    WriteBytes(regionFile.toStdString(),
               FormatRegionSections({{"Normal", PolygonList{kBeside}}, {"WindowShade", PolygonList{kBlock}}}));
    form.SetEventPump([] {});
  }

  void Load() { form.Startup(test::QtPath(folder, "block.bmp")); }

  // Opens the region file, choosing the section in row `row` of the dialog.
  void OpenChoosing(int row) {
    dialogs.openAnswers.push_back(regionFile);
    dialogs.modalScripts.push_back([row](QDialog& dialog) {
      qobject_cast<SectionChoice*>(&dialog)->Sections().setCurrentRow(row);
      dialog.accept();
    });
    form.OpenedRegion().OpenClick();
  }

  TempFolder folder;
  const QString regionFile = test::QtPath(folder, "old/region.txt");
  ScriptedDialogs dialogs;
  TraceEdgeForm form{dialogs};
};

TEST_F(OpenedRegionWiring, TheShortcutWorksOnceAPictureIsLoaded) {
  EXPECT_FALSE(form.OpenedRegion().Shortcut().isEnabled());
  Load();
  EXPECT_TRUE(form.OpenedRegion().Shortcut().isEnabled());
  EXPECT_EQ(form.OpenedRegion().Shortcut().key(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

// The chosen section is drawn and counted as the preview counts the
// accepted outlines: the block's own outline is exact, the other is not.
TEST_F(OpenedRegionWiring, TheChosenSectionIsShownWithItsCounts) {
  Load();
  OpenChoosing(1);
  EXPECT_EQ(form.OpenedRegion().Section(), "WindowShade");
  EXPECT_TRUE(form.Preview().IsOpen());
  EXPECT_TRUE(form.Preview().Button().isVisibleTo(&form));
  for (const RegionComparison& each : form.Preview().Comparisons()) EXPECT_TRUE(each.Matches());
  EXPECT_TRUE(form.TraceSaved) << "opening a file is no work to lose";
  EXPECT_TRUE(form.StatusBar().text().startsWith("Opened [WindowShade] of region.txt: 1 polygons, 4 vertices."))
      << form.StatusBar().text().toStdString();

  OpenChoosing(0);
  EXPECT_EQ(form.OpenedRegion().Section(), "Normal");
  const RegionComparison& union_ = form.Preview().Comparisons()[ReadingIndex(RegionReading::Union)];
  EXPECT_EQ(union_.wronglyInside, 4) << "the square beside the block";
  EXPECT_EQ(union_.wronglyOutside, 4) << "the block";
}

// What the preview showed, the opened section and the added outlines, is
// what the section holds once Finish appends to it; the Save dialog starts
// beside the opened file.
TEST_F(OpenedRegionWiring, FinishAppendsWhatThePreviewShowed) {
  Load();
  OpenChoosing(0);
  form.TraceButton().click();
  form.AddButton().click();
  const PolygonList shown = form.OpenedRegion().WithAccepted(form.Cycle().AcceptedTraces());
  ASSERT_EQ(shown.size(), 2u);

  dialogs.saveAnswers.push_back(regionFile);
  dialogs.modalScripts.push_back([](QDialog& dialog) {
    auto& options = *qobject_cast<SaveOptions*>(&dialog);
    options.Section->setCurrentText("normal");
    options.Append->setChecked(true);
    options.OKButton->click();
  });
  form.TraceButton().click();
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests.back().initDir, test::QtPath(folder, "old"));
  const std::string saved = ReadBytes(regionFile.toStdString());
  EXPECT_EQ(test::SectionPolygons(saved, "Normal"), shown);
  EXPECT_EQ(test::SectionPolygons(saved, "WindowShade"), PolygonList{kBlock});
}

// A file that cannot be used, or a cancel, leaves what was shown; another
// picture drops the section.
TEST_F(OpenedRegionWiring, FailuresAndCancelsKeepWhatWasShownAndALoadDropsIt) {
  Load();
  OpenChoosing(1);
  const struct {
    const char* bytes;
    const char* says;
  } unusable[] = {
      {"; only a comment\r\n", "It holds no section."},
      {"[Normal]\r\nNumPoints=4\r\nPointList=1,x\r\n", "line 3"},
  };
  for (const auto& file : unusable) {
    WriteBytes(test::QtPath(folder, "bad.txt").toStdString(), file.bytes);
    dialogs.openAnswers.push_back(test::QtPath(folder, "bad.txt"));
    form.OpenedRegion().OpenClick();
    ASSERT_FALSE(dialogs.errors.empty()) << file.bytes;
    EXPECT_TRUE(dialogs.errors.back().text.contains(file.says)) << dialogs.errors.back().text.toStdString();
    EXPECT_EQ(form.OpenedRegion().Section(), "WindowShade");
  }
  dialogs.openAnswers.push_back(regionFile);
  dialogs.modalScripts.push_back([](QDialog& dialog) { dialog.reject(); });
  form.OpenedRegion().OpenClick();
  EXPECT_EQ(form.OpenedRegion().Section(), "WindowShade");

  Load();
  EXPECT_TRUE(form.OpenedRegion().Section().empty());
  EXPECT_FALSE(form.Preview().Button().isVisibleTo(&form));
}

}  // namespace
}  // namespace quorvel
