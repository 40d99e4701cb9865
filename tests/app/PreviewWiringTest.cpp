// The region preview in the main window: it appears with the first Add,
// follows further Adds and the colour mode, and goes with a new load.

#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/RegionPreview.h"
#include "app/TraceEdgeForm.h"
#include "regionfile/RegionReadings.h"
#include "support/QtTempFolder.h"
#include "support/ScriptedDialogs.h"
#include "toolkit/PictureSurface.h"
#include "toolkit/ShapedPicture.h"

namespace quorvel {
namespace {

// An 8 x 4 picture on magenta: a 2 x 2 block at (1..2, 1..2) and a single
// pixel at (5, 1). The first outline offered is the band beyond the
// surface, then the block.
QImage BlockAndDot() {
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 255));
  for (QPoint p : {QPoint(1, 1), QPoint(2, 1), QPoint(1, 2), QPoint(2, 2), QPoint(5, 1)}) {
    image.setPixel(p, qRgb(0x30, 0x30, 0x30));
  }
  return image;
}

class PreviewWiringTest : public testing::Test {
 protected:
  void SetUp() override {
    picture_ = test::QtPath(dir_, "block.bmp");
    ASSERT_TRUE(BlockAndDot().save(picture_, "BMP"));
    form_.SetEventPump([] {});
    form_.Startup(picture_);
  }

  bool Covers(int x, int y) { return form_.Preview().PreviewWindow().mask().contains(QPoint(x, y)); }

  test::TempFolder dir_;
  QString picture_;
  test::ScriptedDialogs dialogs_;
  TraceEdgeForm form_{dialogs_};
};

TEST_F(PreviewWiringTest, FollowsTheAddsAndGoesWithANewLoad) {
  RegionPreview& preview = form_.Preview();
  QPushButton& button = preview.Button();
  EXPECT_FALSE(button.isVisibleTo(&form_));
  form_.TraceButton().click();
  EXPECT_FALSE(button.isVisibleTo(&form_));  // nothing added yet
  form_.AddButton().click();                 // the band, outside the picture
  ASSERT_TRUE(button.isVisibleTo(&form_));
  EXPECT_TRUE(button.isEnabled());

  button.click();
  ASSERT_TRUE(preview.IsOpen());
  EXPECT_FALSE(preview.PreviewWindow().isVisible());  // the band covers no pixel of the picture
  EXPECT_EQ(preview.Comparisons()[ReadingIndex(RegionReading::Union)].wronglyOutside, 5);

  form_.AddButton().click();  // the block
  EXPECT_TRUE(preview.PreviewWindow().isVisible());
  EXPECT_TRUE(Covers(1, 1));
  EXPECT_FALSE(Covers(5, 1));
  EXPECT_LT(preview.Comparisons()[ReadingIndex(RegionReading::Union)].wronglyOutside, 5);

  // Solid mode turns visible what the region leaves out, and the other way.
  const long before = preview.Comparisons()[ReadingIndex(RegionReading::Union)].wronglyInside;
  form_.TransLabelClick();
  EXPECT_GT(preview.Comparisons()[ReadingIndex(RegionReading::Union)].wronglyInside, before);

  dialogs_.yesNoAnswers.push_back(true);
  dialogs_.openAnswers.push_back(picture_);
  form_.LoadButton().click();
  EXPECT_FALSE(preview.IsOpen());
  EXPECT_FALSE(preview.PreviewWindow().isVisible());
  EXPECT_FALSE(button.isVisibleTo(&form_));
}

}  // namespace
}  // namespace quorvel
