// The zoom keys and wheel in the window: whole steps from 1x to 8x, the
// window sized around the zoomed picture and kept on the screen, readouts
// in picture pixels.
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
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

  void Wheel(int angle, Qt::KeyboardModifiers modifiers) { WheelAt(form_.PBox().rect().center(), angle, modifiers); }

  void WheelAt(QPointF at, int angle, Qt::KeyboardModifiers modifiers) {
    PictureSurface& surface = form_.PBox();
    QWheelEvent wheel(at, surface.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&surface, &wheel);
  }

  bool OnScreen() const { return form_.screen()->availableGeometry().contains(form_.frameGeometry()); }

  // The pixel the surface reports for the pointer at `at`.
  QPointF PixelAt(QPointF at) {
    QSignalSpy moved(&form_.PBox(), &PictureSurface::MouseMove);
    QMouseEvent move(QEvent::MouseMove, at, form_.PBox().mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&form_.PBox(), &move);
    return moved.count() == 1 ? QPointF(moved.first()[2].toFloat(), moved.first()[3].toFloat()) : QPointF(-1, -1);
  }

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
  EXPECT_EQ(moved.first()[3].toFloat(), static_cast<float>(bar.maximum() / 3));
  EXPECT_GT(bar.maximum() / 3.0f + form_.PBox().contentsRect().height() / 3.0f, screen.height() / 2.0f)
      << "the view reaches the picture's foot";
}

// Ctrl with the wheel zooms about the pointer: the pixel under it stays
// under it, also with the picture scrolled to its foot; and the wheel alone
// scrolls the picture under a still pointer, whose position the status line
// then gives anew.
TEST_F(ZoomWindowTest, TheWheelZoomsAboutThePointerAndTheReadoutFollowsAScroll) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  Load(screen);
  QScrollBar& bar = form_.PBox().VerticalBar();
  ASSERT_TRUE(bar.isVisible());
  bar.setValue(bar.maximum());
  const QPointF at = QPointF(form_.PBox().contentsRect().topLeft()) + QPointF(60, 90);
  const QPointF before = PixelAt(at);
  WheelAt(at, 120, Qt::ControlModifier);
  ASSERT_EQ(form_.PBox().Zoom(), 2);
  EXPECT_EQ(PixelAt(at), before);
  EXPECT_EQ(PixelAt(at + QPointF(2, 2)), before + QPointF(1, 1)) << "one pixel is two units at 2x";

  QCursor::setPos(form_.PBox().mapToGlobal(at.toPoint()));
  bar.setValue(bar.value() - 40);
  const QPointF now = PixelAt(at);
  EXPECT_EQ(now.y(), before.y() - 20);
  EXPECT_EQ(form_.StatusBar().text(), QStringLiteral("(%1,%2)").arg(now.x()).arg(now.y()));
}

// On a picture larger than the view each offered outline is scrolled into
// view, from its top-left corner where it is larger: the band beyond the
// picture and a block in its far corner.
TEST_F(ZoomWindowTest, TheViewScrollsToShowEachOfferedOutline) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  const QSize size(screen.width() * 2, screen.height() * 2);
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 255));
  const QRect block(size.width() - 40, size.height() - 30, 10, 10);
  for (int y = block.top(); y <= block.bottom(); ++y) {
    for (int x = block.left(); x <= block.right(); ++x) image.setPixel(x, y, qRgb(0x30, 0x30, 0x30));
  }
  const QString path = test::QtPath(dir_, QStringLiteral("wide.bmp"));
  ASSERT_TRUE(image.save(path, "BMP"));
  form_.SetEventPump([] {});
  form_.Startup(path);
  form_.show();
  PictureSurface& surface = form_.PBox();
  ASSERT_TRUE(surface.HorizontalBar().isVisible());
  const auto shown = [&] {
    QRect bounds;
    for (const Coord p : form_.Cycle().OfferedOutline()) bounds |= QRect(p.X, p.Y, 1, 1);
    const QRect view(surface.HorizontalBar().value(), surface.VerticalBar().value(),
                     surface.HorizontalBar().pageStep(), surface.VerticalBar().pageStep());
    const bool fits = bounds.width() <= view.width() && bounds.height() <= view.height();
    return !bounds.isEmpty() && view.contains(bounds.topLeft()) && (view.contains(bounds) || !fits);
  };
  form_.TraceButton().click();
  EXPECT_TRUE(shown()) << "the first outline";
  form_.SkipButton().click();
  ASSERT_TRUE(form_.SkipButton().isEnabled());
  EXPECT_TRUE(shown()) << "the second outline";
}

// Zoomed in until the screen's edge moves the window, then back: the
// window returns to where it was.
TEST_F(ZoomWindowTest, ZoomingBackPutsTheWindowWhereItWas) {
  Load({200, 150});
  const QPoint before = form_.frameGeometry().topLeft();
  for (int i = 0; i < 7; ++i) Key(Qt::Key_Plus);
  ASSERT_EQ(form_.PBox().Zoom(), 8);
  EXPECT_TRUE(OnScreen());
  EXPECT_NE(form_.frameGeometry().topLeft(), before) << "the screen's edge moved the window: the test shows nothing";
  Key(Qt::Key_0);
  EXPECT_EQ(form_.frameGeometry().topLeft(), before);
}

}  // namespace
}  // namespace quorvel
