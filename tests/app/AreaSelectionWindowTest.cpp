#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/TraceEdgeForm.h"
#include "support/ScriptedDialogs.h"
#include "support/SurfaceDrag.h"
#include "toolkit/ColourSwatch.h"
#include "toolkit/PictureSurface.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

constexpr Colour kKey = 0xFF00FF;
constexpr Colour kBody = 0x303030;
const QRect kShapeA(5, 5, 8, 8);     // pixels 5..12 both ways
const QRect kShapeB(25, 15, 8, 8);  // pixels 25..32, 15..22

// A 40 x 30 skin on the key colour with two shapes, loaded into the window.
class AreaSelectionWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(kKey));
    for (const QRect& shape : {kShapeA, kShapeB}) {
      for (int y = shape.top(); y <= shape.bottom(); ++y) {
        for (int x = shape.left(); x <= shape.right(); ++x) image.setPixel(x, y, QColor::fromRgb(kBody).rgb());
      }
    }
    const QString path = test::QtPath(dir_, QStringLiteral("skin.bmp"));
    ASSERT_TRUE(image.save(path, "BMP"));
    ASSERT_TRUE(form_.LoadImageFile(path));
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  void Drag(QPoint from, QPoint to) {
    test::DragOver(form_.PBox(), from, to);
  }

  test::TempFolder dir_;
  test::ScriptedDialogs dialogs_;
  TraceEdgeForm form_{dialogs_};
};

// Zoomed in, the same drag on the screen covers a quarter of the pixels:
// the area and the readout stay in picture pixels.
TEST_F(AreaSelectionWindowTest, AtZoomTheSelectionIsInPicturePixels) {
  QTest::keyClick(&form_, Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(&form_, Qt::Key_Equal, Qt::ControlModifier);
  ASSERT_EQ(form_.PBox().Zoom(), 3);
  QTest::keyClick(&form_, Qt::Key_Plus, Qt::ControlModifier);
  ASSERT_EQ(form_.PBox().Zoom(), 4);
  QTest::mouseClick(&form_.SetArea(), Qt::LeftButton);
  Drag({12, 12}, {64, 64});
  EXPECT_EQ(form_.Cycle().Grid().Area(), (WorkingArea{3, 3, 15, 15}));
}

TEST_F(AreaSelectionWindowTest, TracingASelectedAreaOffersOnlyTheShapeInside) {
  QTest::mouseClick(&form_.SetArea(), Qt::LeftButton);
  Drag({3, 3}, {16, 16});
  EXPECT_EQ(form_.Cycle().Grid().Area(), (WorkingArea{3, 3, 15, 15}));

  form_.TraceButton().click();

  // The rim runs around shape A as tracing grows it, one pixel to the
  // right and down; nothing of shape B or of the band beyond the picture.
  const QRect aGrown = kShapeA.adjusted(0, 0, 1, 1);
  const Outline& outline = form_.Cycle().TracePoints();
  ASSERT_GE(outline.size(), 4u);
  for (const Coord& vertex : outline) {
    EXPECT_TRUE(aGrown.contains(vertex.X, vertex.Y)) << vertex.X << "," << vertex.Y;
  }
  EXPECT_TRUE(form_.AddButton().isEnabled());

  form_.SkipButton().click();
  EXPECT_EQ(form_.StatusBar().text(), "No more edges to trace.");
  EXPECT_FALSE(form_.AddButton().isEnabled());
}

// A click on the picture outside Set Area picks the colour under it: the
// window keeps it, shows it in the swatch, and the surface's margin takes
// the colour the window now holds.
TEST_F(AreaSelectionWindowTest, PickingAColourReachesTheWindow) {
  ASSERT_EQ(form_.TColour().FillColour(), kKey);
  Drag({6, 6}, {6, 6});
  EXPECT_EQ(form_.TColour().FillColour(), kBody);
  EXPECT_EQ(form_.Document().Surface().Background(), kBody);
  EXPECT_EQ(form_.PBox().PixelColour(41, 0), kBody);
}

TEST_F(AreaSelectionWindowTest, TracingDisablesSelection) {
  form_.TraceButton().click();
  ASSERT_FALSE(form_.SetArea().isEnabled());
  const WorkingArea before = form_.Cycle().Grid().Area();

  QTest::mouseClick(&form_.SetArea(), Qt::LeftButton);
  Drag({3, 3}, {16, 16});

  EXPECT_FALSE(form_.SetArea().font().bold());
  EXPECT_FALSE(form_.PBox().PreviewVisible());
  EXPECT_EQ(form_.Cycle().Grid().Area(), before);
}

}  // namespace
}  // namespace quorvel
