#include <QImage>
#include <QBackingStore>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "toolkit/PictureSurface.h"

namespace quorvel {
namespace {

constexpr Colour kRed = 0xFF0000;
constexpr Colour kBlue = 0x0000FF;
constexpr Colour kKey = 0xFF00FF;

// A 3 x 2 picture: red top row, blue bottom row, magenta top-left.
QImage SmallPicture() {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 0));
  for (int x = 0; x < 3; ++x) image.setPixel(x, 1, qRgb(0, 0, 255));
  image.setPixel(0, 0, qRgb(255, 0, 255));
  return image;
}

class PictureSurfaceTest : public testing::Test {
 protected:
  void SetUp() override {
    surface_.ShowDocument(document_);
  }
  PictureDocument document_{SmallPicture()};  // its top-left key colour fills the margin
  PictureSurface surface_;
};

TEST_F(PictureSurfaceTest, InnerAreaIsThePicturePlusTheMarginInTheBackgroundColour) {
  EXPECT_EQ(surface_.InnerWidth(), 5);
  EXPECT_EQ(surface_.InnerHeight(), 4);
  EXPECT_EQ(surface_.PixelColour(0, 0), kKey);
  EXPECT_EQ(surface_.PixelColour(1, 0), kRed);
  EXPECT_EQ(surface_.PixelColour(2, 1), kBlue);
  EXPECT_EQ(surface_.PixelColour(3, 0), kKey);  // margin, right
  EXPECT_EQ(surface_.PixelColour(4, 3), kKey);  // margin, corner
  EXPECT_EQ(surface_.PixelColour(0, 3), kKey);  // margin, bottom
  for (auto [x, y] : {std::pair{5, 0}, {0, 4}, {-1, 0}, {0, -1}}) {
    EXPECT_EQ(surface_.PixelColour(x, y), kOutsideSurface) << x << "," << y;
  }
  // The core reads the very same values.
  EXPECT_EQ(document_.Surface().PixelColour(4, 3), kKey);
  EXPECT_EQ(document_.Surface().PixelColour(1, 0), kRed);
  // The widget holds the inner area, the band beyond it and the 2-pixel
  // frame on each side.
  EXPECT_EQ(surface_.size(), QSize(5 + 2 + 4, 4 + 2 + 4));
}

// The passes walk two columns and rows beyond the surface: they are shown
// hatched in grey, and an outline drawn there shows over them.
TEST_F(PictureSurfaceTest, TheBandBeyondTheSurfaceShowsTheLinesDrawnThere) {
  const int f = PictureSurface::kFrameWidth;
  const auto shownAt = [&](int x, int y) { return surface_.grab().toImage().pixel(f + x, f + y) & 0xFFFFFFu; };
  for (auto [x, y] : {std::pair{5, 0}, {6, 5}, {0, 4}, {6, 0}}) {
    const uint colour = shownAt(x, y);
    EXPECT_TRUE(colour == 0x808080u || colour == 0xE0E0E0u) << x << "," << y << ": " << std::hex << colour;
  }
  surface_.DrawLine(MakeCoord(6, 0), MakeCoord(6, 5), 0x00FF00);
  surface_.DrawLine(MakeCoord(0, 5), MakeCoord(6, 5), 0x00FF00);
  for (auto [x, y] : {std::pair{6, 0}, {6, 5}, {0, 5}}) EXPECT_EQ(shownAt(x, y), 0x00FF00u) << x << "," << y;
  surface_.ClearDrawing();
  EXPECT_NE(shownAt(6, 0), 0x00FF00u);
}

TEST_F(PictureSurfaceTest, LinesAreKeptUntilClearedAndNeverChangeThePicture) {
  surface_.DrawLine(MakeCoord(0, 0), MakeCoord(4, 3), 0x00FF00);
  EXPECT_EQ(surface_.PixelColour(1, 0), kRed);
  const QImage shown = surface_.grab().toImage();
  const QPoint inner(PictureSurface::kFrameWidth, PictureSurface::kFrameWidth);
  EXPECT_EQ(shown.pixel(inner) & 0xFFFFFFu, 0x00FF00u);
  surface_.ClearDrawing();
  EXPECT_EQ(surface_.grab().toImage().pixel(inner) & 0xFFFFFFu, static_cast<uint>(kKey));
}

// Clearing leaves the picture exactly as it was shown before any line,
// whichever way a line runs: also one step back along one axis and many
// along the other, and a single pixel.
TEST(PictureSurfaceClearTest, ClearingErasesEveryLineExactly) {
  QImage picture(12, 10, QImage::Format_RGB32);
  picture.fill(QColor(255, 0, 0));
  const PictureDocument document(picture);
  PictureSurface surface;
  surface.ShowDocument(document);
  const QImage untouched = surface.grab().toImage();
  const std::pair<Coord, Coord> lines[] = {
      {MakeCoord(5, 1), MakeCoord(4, 7)}, {MakeCoord(1, 6), MakeCoord(9, 5)}, {MakeCoord(8, 8), MakeCoord(2, 2)},
      {MakeCoord(3, 3), MakeCoord(3, 3)}, {MakeCoord(9, 1), MakeCoord(8, 2)},
  };
  for (const auto& [from, to] : lines) {
    SCOPED_TRACE(testing::Message() << "(" << from.X << "," << from.Y << ") to (" << to.X << "," << to.Y << ")");
    surface.DrawLine(from, to, 0x00FF00);
    ASSERT_NE(surface.grab().toImage(), untouched) << "the line was not drawn";
    surface.ClearDrawing();
    EXPECT_EQ(surface.grab().toImage(), untouched);
  }
}

// A line the colour of the picture under it still shows by its edge: one
// pixel each side, black along light lines and white along dark ones,
// unless edges are off. The line itself is drawn over the edges.
struct EdgeCase {
  const char* name;
  Colour picture;
  Colour line;
  bool edges;
  Colour besideTheLine;
};

TEST(PictureSurfaceEdgeTest, LinesGetAContrastingEdgeUnlessItIsOff) {
  const EdgeCase cases[] = {
      {"GreenOnGreen", 0x00FF00, 0x00FF00, true, 0x000000},
      {"NavyOnNavy", 0x000080, 0x000080, true, 0xFFFFFF},
      {"EdgesOff", 0x00FF00, 0x00FF00, false, 0x00FF00},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    QImage picture(6, 5, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(c.picture));
    const PictureDocument document(picture);
    PictureSurface surface;
    surface.ShowDocument(document);
    surface.SetLineEdges(c.edges);
    surface.DrawLine(MakeCoord(1, 2), MakeCoord(3, 2), c.line);
    surface.DrawLine(MakeCoord(3, 2), MakeCoord(3, 3), c.line);
    const QImage shown = surface.grab().toImage();
    const auto at = [&](int x, int y) {
      const int f = PictureSurface::kFrameWidth;
      return static_cast<Colour>(shown.pixel(f + x, f + y) & 0xFFFFFFu);
    };
    EXPECT_EQ(at(2, 2), c.line);
    EXPECT_EQ(at(3, 3), c.line) << "a line over another's edge";
    for (auto [x, y] : {std::pair{2, 1}, {2, 3}, {0, 2}, {4, 2}, {3, 4}}) {
      EXPECT_EQ(at(x, y), c.besideTheLine) << x << "," << y;
    }
    EXPECT_EQ(at(5, 0), c.picture) << "away from the line";
    surface.ClearDrawing();
    EXPECT_EQ(surface.grab().toImage().pixel(PictureSurface::kFrameWidth + 2, PictureSurface::kFrameWidth + 1) &
                  0xFFFFFFu,
              c.picture);
  }
}

// At 3x each pixel is a 3 x 3 block, unsmoothed, lines too (their edge
// stays one device pixel); the mouse still reports whole picture pixels.
TEST_F(PictureSurfaceTest, ZoomShowsBlocksAndReportsPicturePixels) {
  surface_.SetZoom(3);
  EXPECT_EQ(surface_.size(), QSize(7 * 3 + 4, 6 * 3 + 4));
  surface_.DrawLine(MakeCoord(2, 3), MakeCoord(2, 3), 0x00FF00);
  const QImage shown = surface_.grab().toImage();
  const auto at = [&](int x, int y) {
    const int f = PictureSurface::kFrameWidth;
    return static_cast<Colour>(shown.pixel(f + x, f + y) & 0xFFFFFFu);
  };
  EXPECT_EQ(at(2, 2), kKey);
  EXPECT_EQ(at(3, 0), kRed);
  EXPECT_EQ(at(5, 2), kRed);
  EXPECT_EQ(at(3, 3), kBlue);
  EXPECT_EQ(at(6, 9), 0x00FF00u);
  EXPECT_EQ(at(8, 11), 0x00FF00u);
  EXPECT_EQ(at(5, 10), 0x000000u) << "the edge, one device pixel";
  EXPECT_EQ(at(4, 10), kKey);

  QSignalSpy down(&surface_, &PictureSurface::MouseDown);
  QTest::mousePress(&surface_, Qt::LeftButton, {}, surface_.contentsRect().topLeft() + QPoint(7, 4));
  ASSERT_EQ(down.count(), 1);
  EXPECT_EQ(down.first()[2].toFloat(), 2.0f) << "the pixel under the pointer, not a fraction of it";
  EXPECT_EQ(down.first()[3].toFloat(), 1.0f);

  surface_.SetZoom(9);
  EXPECT_EQ(surface_.Zoom(), 8);
  surface_.SetZoom(0);
  EXPECT_EQ(surface_.Zoom(), 1);
}

// Limited to less than the zoomed picture, the surface scrolls: scroll bars
// appear, and the view and the mouse positions move with them.
TEST_F(PictureSurfaceTest, APictureLargerThanTheLimitScrolls) {
  surface_.SetZoom(8);  // 56 x 48
  surface_.SetSizeLimit(QSize(30, 30));
  EXPECT_EQ(surface_.size(), QSize(30, 30));
  QScrollBar& bar = surface_.HorizontalBar();
  ASSERT_TRUE(bar.isVisibleTo(&surface_));
  ASSERT_TRUE(surface_.VerticalBar().isVisibleTo(&surface_));
  bar.setValue(8);  // one picture pixel

  const int f = PictureSurface::kFrameWidth;
  EXPECT_EQ(surface_.grab().toImage().pixel(f, f) & 0xFFFFFFu, static_cast<uint>(kRed)) << "pixel (1, 0)";
  QSignalSpy down(&surface_, &PictureSurface::MouseDown);
  QTest::mousePress(&surface_, Qt::LeftButton, {}, surface_.contentsRect().topLeft());
  ASSERT_EQ(down.count(), 1);
  EXPECT_FLOAT_EQ(down.first()[2].toFloat(), 1.0f);

  surface_.SetSizeLimit(QSize());
  EXPECT_EQ(surface_.size(), QSize(56 + 4, 48 + 4));
  EXPECT_FALSE(bar.isVisibleTo(&surface_));
}

TEST_F(PictureSurfaceTest, AChangedMarginIsShownAndClearsTheDrawing) {
  const QPoint margin(PictureSurface::kFrameWidth + 4, PictureSurface::kFrameWidth + 3);
  surface_.DrawLine(MakeCoord(4, 3), MakeCoord(4, 3), 0x00FF00);
  EXPECT_EQ(surface_.grab().toImage().pixel(margin) & 0xFFFFFFu, 0x00FF00u);
  document_.SetMargin(kBlue);
  surface_.MarginChanged();
  EXPECT_EQ(surface_.PixelColour(4, 3), kBlue);
  EXPECT_EQ(surface_.grab().toImage().pixel(margin) & 0xFFFFFFu, static_cast<uint>(kBlue));
}

TEST_F(PictureSurfaceTest, PreviewIsARedOutlineWithoutFill) {
  surface_.SetPreview(0, 0, 4, 3);
  surface_.SetPreviewVisible(true);
  EXPECT_TRUE(surface_.PreviewVisible());
  EXPECT_FLOAT_EQ(surface_.PreviewWidth(), 4);
  const QImage shown = surface_.grab().toImage();
  const int f = PictureSurface::kFrameWidth;
  EXPECT_EQ(shown.pixel(f + 0, f + 0) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(shown.pixel(f + 4, f + 3) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(shown.pixel(f + 2, f + 1) & 0xFFFFFFu, 0x0000FFu);  // inside: the picture shows through
}

TEST_F(PictureSurfaceTest, ADocumentWithoutAPictureChangesNothing) {
  const PictureDocument nothingLoaded;
  surface_.ShowDocument(nothingLoaded);
  EXPECT_EQ(surface_.InnerWidth(), 5);
  EXPECT_EQ(surface_.PixelColour(1, 0), kRed);
}

TEST(PictureSurfaceBeforeLoadTest, ReadsOutsideEverywhereAndShowsTheUpArrow) {
  PictureSurface surface;
  EXPECT_EQ(surface.PixelColour(0, 0), kOutsideSurface);
  EXPECT_EQ(surface.CurrentPointer(), PictureSurface::Pointer::UpArrow);
  EXPECT_EQ(surface.cursor().shape(), Qt::UpArrowCursor);
  surface.SetPointer(PictureSurface::Pointer::Cross);
  EXPECT_EQ(surface.cursor().shape(), Qt::CrossCursor);
}

struct MouseCase {
  const char* name;
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  int buttonCode;
  int shiftCode;
};

void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.name; }

class PictureSurfaceMouseTest : public testing::TestWithParam<MouseCase> {};

// Positions arrive in surface pixels: the frame is taken off.
TEST_P(PictureSurfaceMouseTest, ReportsButtonShiftAndSurfacePosition) {
  const MouseCase& c = GetParam();
  const PictureDocument document(SmallPicture());
  PictureSurface surface;
  surface.ShowDocument(document);
  surface.show();
  QSignalSpy down(&surface, &PictureSurface::MouseDown);
  QSignalSpy up(&surface, &PictureSurface::MouseUp);
  const QPoint at(PictureSurface::kFrameWidth + 3, PictureSurface::kFrameWidth + 1);
  QTest::mousePress(&surface, c.button, c.modifiers, at);
  QTest::mouseRelease(&surface, c.button, c.modifiers, at);
  ASSERT_EQ(down.count(), 1);
  ASSERT_EQ(up.count(), 1);
  for (const QList<QVariant>& args : {down.first(), up.first()}) {
    EXPECT_EQ(args[0].toInt(), c.buttonCode);
    EXPECT_EQ(args[1].toInt(), c.shiftCode);
    EXPECT_FLOAT_EQ(args[2].toFloat(), 3.0f);
    EXPECT_FLOAT_EQ(args[3].toFloat(), 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PictureSurfaceMouseTest,
    testing::Values(MouseCase{"Left", Qt::LeftButton, Qt::NoModifier, 1, 0},
                    MouseCase{"Right", Qt::RightButton, Qt::NoModifier, 2, 0},
                    MouseCase{"Middle", Qt::MiddleButton, Qt::NoModifier, 4, 0},
                    MouseCase{"LeftWithShift", Qt::LeftButton, Qt::ShiftModifier, 1, 1},
                    MouseCase{"LeftWithShiftCtrlAlt", Qt::LeftButton,
                              Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 1, 7}),
    [](const testing::TestParamInfo<MouseCase>& info) { return info.param.name; });

TEST(PictureSurfaceMoveTest, AMoveReportsTheSumOfTheButtonsHeldAndPositionsLeftOfTheSurface) {
  const PictureDocument document(SmallPicture());
  PictureSurface surface;
  surface.ShowDocument(document);
  surface.show();
  QSignalSpy moves(&surface, &PictureSurface::MouseMove);
  QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), surface.mapToGlobal(QPointF(0, 0)), Qt::NoButton,
                   Qt::LeftButton | Qt::RightButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(&surface, &move);
  ASSERT_EQ(moves.count(), 1);
  EXPECT_EQ(moves.first()[0].toInt(), 3);
  EXPECT_EQ(moves.first()[1].toInt(), 1);
  EXPECT_FLOAT_EQ(moves.first()[2].toFloat(), -2.0f);
  EXPECT_FLOAT_EQ(moves.first()[3].toFloat(), -2.0f);
}

// A shown 40 x 30 surface of one colour, and what the window shows, read
// back from its backing store after the events ran: only the parts that
// changed are painted again, and they must be the right ones.
class ShownSurface {
 public:
  explicit ShownSurface(Colour colour) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(colour));
    document.Load(picture);
    surface.ShowDocument(document);
    surface.show();
    exposed = QTest::qWaitForWindowExposed(&surface);
  }

  // The colour shown at surface pixel (x, y).
  uint ShownAt(int x, int y) {
    QCoreApplication::processEvents();
    QPaintDevice* painted = surface.backingStore()->paintDevice();
    if (painted->devType() != QInternal::Image) {
      ADD_FAILURE() << "the backing store is not an image";
      return 0;
    }
    const int frame = static_cast<int>(PictureSurface::kFrameWidth * surface.devicePixelRatioF());
    return static_cast<QImage*>(painted)->pixel(frame + x, frame + y) & 0xFFFFFFu;
  }

  PictureDocument document;
  PictureSurface surface;
  bool exposed = false;
};

// The lines a pass draws, in separate walks with a repaint between them,
// appear on screen and are all gone once the drawing is cleared.
void CheckScreenFollowsTheLines() {
  ShownSurface shown(kRed);
  ASSERT_TRUE(shown.exposed);
  const uint green = 0x00FF00u;
  shown.surface.DrawLine(MakeCoord(1, 1), MakeCoord(5, 1), green);
  EXPECT_EQ(shown.ShownAt(3, 1), green);
  shown.surface.DrawLine(MakeCoord(30, 20), MakeCoord(30, 25), green);
  shown.surface.DrawLine(MakeCoord(30, 25), MakeCoord(36, 28), green);
  EXPECT_EQ(shown.ShownAt(30, 22), green);
  EXPECT_EQ(shown.ShownAt(36, 28), green);
  EXPECT_EQ(shown.ShownAt(3, 1), green);
  EXPECT_EQ(shown.ShownAt(20, 10), kRed);

  shown.surface.ClearDrawing();
  EXPECT_EQ(shown.ShownAt(3, 1), kRed);
  EXPECT_EQ(shown.ShownAt(30, 22), kRed);
  EXPECT_EQ(shown.ShownAt(36, 28), kRed);
}

TEST(PictureSurfaceScreenTest, ShowsTheLinesDrawnAndClearedBetweenRepaints) { CheckScreenFollowsTheLines(); }

TEST(PictureSurfaceScreenTest, TheSelectionOutlineMovesWithoutTrace) {
  ShownSurface shown(kBlue);
  ASSERT_TRUE(shown.exposed);
  shown.surface.SetPreview(2, 2, 30, 20);
  shown.surface.SetPreviewVisible(true);
  EXPECT_EQ(shown.ShownAt(2, 10), kRed);
  EXPECT_EQ(shown.ShownAt(32, 22), kRed);
  EXPECT_EQ(shown.ShownAt(15, 10), kBlue);

  shown.surface.SetPreview(5, 4, 10, 8);
  EXPECT_EQ(shown.ShownAt(2, 10), kBlue);
  EXPECT_EQ(shown.ShownAt(32, 22), kBlue);
  EXPECT_EQ(shown.ShownAt(5, 8), kRed);
  EXPECT_EQ(shown.ShownAt(15, 12), kRed);

  shown.surface.SetPreviewVisible(false);
  EXPECT_EQ(shown.ShownAt(5, 8), kBlue);
}

// Runs under QT_SCALE_FACTOR=2 (its own CTest entry): one picture pixel is
// one device pixel, half a widget unit, and positions still come in picture
// pixels.
TEST(PictureSurfaceScaledTest, ShowsOnePicturePixelPerDevicePixelAndReportsPicturePixels) {
  const PictureDocument document(SmallPicture());
  PictureSurface surface;
  if (surface.devicePixelRatioF() != 2.0) GTEST_SKIP() << "needs a device pixel ratio of 2";
  surface.ShowDocument(document);
  surface.show();
  EXPECT_EQ(surface.InnerWidth(), 5);
  // 5 x 4 device pixels and the 2-pixel band round up to 4 x 3 units.
  EXPECT_EQ(surface.size(), QSize(4 + 4, 3 + 4));

  const QImage shown = surface.grab().toImage();  // in device pixels
  const int f = 2 * PictureSurface::kFrameWidth;
  EXPECT_EQ(shown.pixel(f + 1, f + 0) & 0xFFFFFFu, static_cast<uint>(kRed));
  EXPECT_EQ(shown.pixel(f + 2, f + 1) & 0xFFFFFFu, static_cast<uint>(kBlue));
  EXPECT_EQ(shown.pixel(f + 4, f + 3) & 0xFFFFFFu, static_cast<uint>(kKey));

  QSignalSpy down(&surface, &PictureSurface::MouseDown);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(PictureSurface::kFrameWidth + 1.5, PictureSurface::kFrameWidth + 0.5),
                    surface.mapToGlobal(QPointF(0, 0)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&surface, &press);
  ASSERT_EQ(down.count(), 1);
  EXPECT_FLOAT_EQ(down.first()[2].toFloat(), 3.0f);
  EXPECT_FLOAT_EQ(down.first()[3].toFloat(), 1.0f);
}

TEST(PictureSurfaceScaledTest, ShowsTheLinesDrawnAndClearedBetweenRepaints) {
  PictureSurface probe;
  if (probe.devicePixelRatioF() != 2.0) GTEST_SKIP() << "needs a device pixel ratio of 2";
  CheckScreenFollowsTheLines();
}

}  // namespace
}  // namespace quorvel
