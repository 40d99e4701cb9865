/*
 * Drives AreaSelectionControls through Qt mouse events on real widgets: a window holds the Set
 * Area button, a PictureSurface showing a loaded PictureDocument, a colour swatch and a status
 * label. The controls get a colour setter and a callback that records each selected area, so each
 * test checks what the widgets and the document show after a press, held moves and a release.
 */
#include "app/AreaSelectionControls.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/ColourSwatch.h"
#include "toolkit/PictureSurface.h"

namespace quorvel {
namespace {

// Paper fills the picture and starts as the swatch's colour; ink marks the one pixel a pick can
// tell apart.
constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kInk = 0x336699;

// A "Set Area" button, a 60 x 50 picture (white with one ink pixel at
// (7, 9)) on its surface, a swatch and a status line, driven through real
// mouse events on the widgets.
class AreaSelectionControlsTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    setArea_ = new QPushButton("Set Area");
    surface_ = new PictureSurface;
    swatch_ = new ColourSwatch;
    status_ = new QLabel;
    for (QWidget* w : std::initializer_list<QWidget*>{setArea_, surface_, swatch_, status_}) layout->addWidget(w);

    QImage picture(60, 50, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(kPaper));
    picture.setPixel(7, 9, QColor::fromRgb(kInk).rgb());
    document_.Load(picture);
    surface_->ShowDocument(document_);
    swatch_->SetFillColour(kPaper);

    // As the window's setter does, the picked colour is kept and shown.
    controls_ = new AreaSelectionControls(
        *setArea_, *surface_, *status_, document_,
        [this](Colour colour) {
          document_.SetChosenColour(colour);
          swatch_->SetFillColour(colour);
        },
        [this](const WorkingArea& area) { areas_.push_back(area); }, &window_);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  // Surface pixel units to the widget's own coordinates (inside the frame).
  QPoint At(int x, int y) const { return surface_->contentsRect().topLeft() + QPoint(x, y); }

  void Press(int x, int y, Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(surface_, Qt::LeftButton, mods, At(x, y));
  }
  // QTest::mouseMove sends no modifiers, so the move is built here.
  void MoveHeld(int x, int y, Qt::KeyboardModifiers mods = {}) {
    const QPointF local = At(x, y);
    // The move names no changing button but holds the left one, with the given modifiers, as a
    // move during a drag does.
    QMouseEvent move(QEvent::MouseMove, local, surface_->mapToGlobal(local), Qt::NoButton, Qt::LeftButton, mods);
    QApplication::sendEvent(surface_, &move);
  }
  void Release(int x, int y, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseRelease(surface_, Qt::LeftButton, mods, At(x, y));
  }

  PictureDocument document_;  // outlives the surface that shows it
  QWidget window_;
  QPushButton* setArea_ = nullptr;
  PictureSurface* surface_ = nullptr;
  ColourSwatch* swatch_ = nullptr;

  QLabel* status_ = nullptr;
  AreaSelectionControls* controls_ = nullptr;
  std::vector<WorkingArea> areas_;
};

// Clicking Set Area enters area mode, shown by the bold button and cross pointer; the drag from
// (10, 20) to (30, 25) gives a 20 x 5 preview and the inclusive area (10, 20, 29, 24), right and
// bottom one less than 30 and 25.
TEST_F(AreaSelectionControlsTest, DragSelectsTheArea) {
  QTest::mouseClick(setArea_, Qt::LeftButton);
  EXPECT_TRUE(setArea_->font().bold());
  EXPECT_EQ(surface_->CurrentPointer(), PictureSurface::Pointer::Cross);

  Press(10, 20);
  MoveHeld(20, 22);
  MoveHeld(30, 25);
  Release(30, 25);

  EXPECT_EQ(status_->text(), "(30,25)");
  EXPECT_TRUE(surface_->PreviewVisible());
  EXPECT_FLOAT_EQ(surface_->PreviewLeft(), 10);
  EXPECT_FLOAT_EQ(surface_->PreviewTop(), 20);
  EXPECT_FLOAT_EQ(surface_->PreviewWidth(), 20);
  EXPECT_FLOAT_EQ(surface_->PreviewHeight(), 5);
  ASSERT_EQ(areas_.size(), 1u);
  EXPECT_EQ(areas_[0], (WorkingArea{10, 20, 29, 24}));
}

// With Shift the larger side, 20 across against 5 down, sets a square, so the status reads the
// corner (30, 30) and the area ends at 29.
TEST_F(AreaSelectionControlsTest, ShiftDragSelectsASquare) {
  QTest::mouseClick(setArea_, Qt::LeftButton);

  Press(10, 10, Qt::ShiftModifier);
  MoveHeld(30, 15, Qt::ShiftModifier);
  Release(30, 15, Qt::ShiftModifier);

  EXPECT_EQ(status_->text(), "(30,30)");
  ASSERT_EQ(areas_.size(), 1u);
  EXPECT_EQ(areas_[0], (WorkingArea{10, 10, 29, 29}));
}

// Without Set Area the surface is in picking mode: the release gives the pixel's colour to the
// document, the swatch and the surface background, and selects no area.
TEST_F(AreaSelectionControlsTest, ReleaseInPickingModePicksSwatchAndBackground) {
  Press(7, 9);
  Release(7, 9);

  EXPECT_EQ(document_.Rule().chosen, kInk);
  EXPECT_EQ(swatch_->FillColour(), kInk);
  EXPECT_EQ(document_.Surface().Background(), kInk);
  EXPECT_EQ(surface_->PixelColour(61, 0), kInk);  // the margin shows the new colour
  EXPECT_TRUE(areas_.empty());
}

TEST_F(AreaSelectionControlsTest, DisabledSetAreaLeavesEverything) {
  QTest::mouseClick(setArea_, Qt::LeftButton);
  // Disabling the button after entering area mode leaves the drag without status, preview or area.
  setArea_->setEnabled(false);

  Press(10, 20);
  MoveHeld(30, 25);
  Release(30, 25);

  EXPECT_TRUE(status_->text().isEmpty());
  EXPECT_FALSE(surface_->PreviewVisible());
  EXPECT_TRUE(areas_.empty());
}

}  // namespace
}  // namespace quorvel
