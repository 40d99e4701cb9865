// The zoom keys and wheel in the window: whole steps from 1x to 8x, the
// window sized around the zoomed picture and kept on the screen, readouts
// in picture pixels.
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "app/TraceEdgeForm.h"
#include "support/ScriptedDialogs.h"
#include "support/QtTempFolder.h"
#include "toolkit/FormGeometry.h"
#include "toolkit/PictureSurface.h"
#include "toolkit/Twips.h"

namespace quorvel {
namespace {

class ZoomWindowTest : public testing::Test {
 protected:
  void Load(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    const QString path = test::QtPath(dir_, QStringLiteral("picture.bmp"));
    ASSERT_TRUE(image.save(path, "BMP"));
    form_.SetEventPump([] {});
    form_.Startup(path);
    form_.show();
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  void Key(Qt::Key key) { QTest::keyClick(&form_, key, Qt::ControlModifier); }

  void Wheel(int angle, Qt::KeyboardModifiers modifiers) {
    PictureSurface& surface = form_.PBox();
    const QPointF at = surface.rect().center();
    QWheelEvent wheel(at, surface.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&surface, &wheel);
  }

  bool OnScreen() const { return form_.screen()->availableGeometry().contains(form_.frameGeometry()); }

  int OuterHeight() { return FormGeometry(form_, ScreenTwipsPerPixel()).OuterSize().height(); }

  test::TempFolder dir_;
  test::ScriptedDialogs dialogs_;
  TraceEdgeForm form_{dialogs_};
};

TEST_F(ZoomWindowTest, KeysAndTheWheelZoomInWholeStepsAndTheWindowFollows) {
  Load({200, 150});  // shown with margin and band: 204 x 154
  const QSize frame(2 * PictureSurface::kFrameWidth, 2 * PictureSurface::kFrameWidth);

  Key(Qt::Key_Plus);
  EXPECT_EQ(form_.PBox().Zoom(), 2);
  EXPECT_EQ(form_.PBox().size(), QSize(408, 308) + frame);
  EXPECT_EQ(OuterHeight(), (308 + 4) * 15 + 1065);
  EXPECT_GT(form_.StatusBar().geometry().top(), form_.PBox().geometry().bottom()) << "the status line moves down";

  // The readout stays in picture pixels.
  const QPointF at = QPointF(form_.PBox().contentsRect().topLeft()) + QPointF(20, 10);
  QMouseEvent move(QEvent::MouseMove, at, form_.PBox().mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(&form_.PBox(), &move);
  EXPECT_EQ(form_.StatusBar().text(), "(10,5)");

  Key(Qt::Key_Minus);
  EXPECT_EQ(form_.PBox().Zoom(), 1);
  Key(Qt::Key_Minus);
  EXPECT_EQ(form_.PBox().Zoom(), 1) << "never below 1x";
  EXPECT_EQ(OuterHeight(), (154 + 4) * 15 + 1065);

  Wheel(120, Qt::ControlModifier);
  Wheel(60, Qt::ControlModifier);
  EXPECT_EQ(form_.PBox().Zoom(), 2) << "half a notch waits for the other half";
  Wheel(60, Qt::ControlModifier);
  EXPECT_EQ(form_.PBox().Zoom(), 3);
  Wheel(120, Qt::NoModifier);
  EXPECT_EQ(form_.PBox().Zoom(), 3) << "the wheel alone does not zoom";

  for (int i = 0; i < 9; ++i) Key(Qt::Key_Plus);
  EXPECT_EQ(form_.PBox().Zoom(), 8) << "never above 8x";
  Key(Qt::Key_0);
  EXPECT_EQ(form_.PBox().Zoom(), 1);
  EXPECT_EQ(form_.PBox().size(), QSize(204, 154) + frame);
}

// A picture larger than the screen, at 1x or zoomed, leaves the window on
// the screen and scrolls the picture.
TEST_F(ZoomWindowTest, APictureLargerThanTheScreenScrollsInAWindowOnTheScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  Load(screen / 2);
  EXPECT_TRUE(OnScreen());
  EXPECT_FALSE(form_.PBox().VerticalBar().isVisible());

  Key(Qt::Key_Plus);
  Key(Qt::Key_Plus);
  EXPECT_TRUE(OnScreen()) << "at 3x";
  EXPECT_TRUE(form_.PBox().VerticalBar().isVisible());
  EXPECT_TRUE(form_.PBox().HorizontalBar().isVisible());
  EXPECT_GT(form_.StatusBar().geometry().top(), form_.PBox().geometry().bottom());
  EXPECT_LE(form_.StatusBar().geometry().top(), form_.height());
  // Scrolled to the end, the view shows the picture's far corner.
  QScrollBar& bar = form_.PBox().VerticalBar();
  bar.setValue(bar.maximum());
  const QPointF top = QPointF(form_.PBox().contentsRect().topLeft());
  QSignalSpy moved(&form_.PBox(), &PictureSurface::MouseMove);
  QMouseEvent move(QEvent::MouseMove, top, form_.PBox().mapToGlobal(top), Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(&form_.PBox(), &move);
  ASSERT_EQ(moved.count(), 1);
  EXPECT_FLOAT_EQ(moved.first()[2].toFloat(), 0.0f);
  EXPECT_FLOAT_EQ(moved.first()[3].toFloat(), bar.maximum() / 3.0f);
  EXPECT_GT(bar.maximum() / 3.0f + form_.PBox().contentsRect().height() / 3.0f, screen.height() / 2.0f)
      << "the view reaches the picture's foot";
}

}  // namespace
}  // namespace quorvel
