/*
 * Tests AreaSelection against FakeHost, a host over a 60 x 50 surface that keeps every value the
 * handlers set and logs each changing call by name, so tests check both results and call order.
 * Table-driven suites cover dragging in area mode, picking the colour live and on release, and the
 * helpers RoundToCoord and PositionText; single tests cover press rules, Set Area toggling, hover
 * capture and a disabled Set Area. Tests put the selection in area mode either by SetAreaClick or
 * by setting the host's bold flag directly.
 */
#include "app/AreaSelection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// Buttons and modifiers are bit flags passed as ints, so kLeft + kRight means both buttons held
// and kShift + kCtrl both keys.
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kShift = 1;
constexpr int kCtrl = 2;

// Float coordinates let cases place the pointer between pixels.
struct Point {
  float x;
  float y;
};

// A surface of `width` x `height` pixels whose colour tells where it was
// read; every change the handlers make is kept, and each call that changes
// something is logged by name.
class FakeHost : public AreaSelectionHost {
 public:
  FakeHost(int width = 60, int height = 50) : width_(width), height_(height) {}

  // Each pixel gets its own colour, x times 0x10000 plus y: (5, 7) gives 0x50007, so reading the
  // wrong pixel shows in the result.
  static Colour ColourOf(int x, int y) { return 0x10000 * x + y; }

  bool IsSetAreaEnabled() const override { return enabled; }
  bool IsSetAreaBold() const override { return bold; }
  void SetSetAreaBold(bool on) override {
    bold = on;
    log.push_back(on ? "bold" : "not bold");
  }
  void SetSurfacePointer(SurfacePointer shape) override {
    pointer = shape;
    log.push_back(shape == SurfacePointer::CrossHair ? "cross-hair" : "up arrow");
  }
  int SurfaceWidth() const override { return width_; }
  int SurfaceHeight() const override { return height_; }
  Colour SurfaceColour(int x, int y) const override {
    // Off the surface the colour is kOutsideSurface, which the release cases at W and H rely on.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kOutsideSurface;
    return ColourOf(x, y);
  }
  void SetSurfaceBackground(Colour colour) override {
    background = colour;
    log.push_back("background");
  }
  void TakeCapture() override {
    ++captureTakes;
    log.push_back("take capture");
  }
  void ReleaseCapture() override {
    ++captureReleases;
    log.push_back("release capture");
  }
  Colour ChosenColour() const override { return chosen; }
  void SetChosenColour(Colour colour) override {
    chosen = colour;
    log.push_back("chosen colour");
  }
  PreviewRect Preview() const override { return preview; }
  void SetPreview(const PreviewRect& rect) override {
    preview = rect;
    log.push_back("preview");
  }
  void ShowPreview() override {
    previewVisible = true;
    log.push_back("show preview");
  }
  void SetStatus(const std::string& text) override {
    status = text;
    log.push_back("status");
  }
  void SelectArea(const WorkingArea& area) override {
    areas.push_back(area);
    log.push_back("select area");
  }

  bool enabled = true;
  bool bold = false;
  SurfacePointer pointer = SurfacePointer::UpArrow;
  // Both start at 0x123456, which no pixel of the default 60 x 50 surface has, so a test can tell
  // whether a pick happened.
  Colour chosen = 0x123456;
  Colour background = 0x123456;
  PreviewRect preview;
  bool previewVisible = false;
  std::string status;
  int captureTakes = 0;
  int captureReleases = 0;
  std::vector<WorkingArea> areas;
  std::vector<std::string> log;

 private:
  int width_;
  int height_;
};

// The preview is in floats, so each field is compared with float tolerance.
void ExpectRect(const PreviewRect& actual, const PreviewRect& expected) {
  EXPECT_FLOAT_EQ(actual.Left, expected.Left);
  EXPECT_FLOAT_EQ(actual.Top, expected.Top);
  EXPECT_FLOAT_EQ(actual.Width, expected.Width);
  EXPECT_FLOAT_EQ(actual.Height, expected.Height);
}

// Narrows to the int16_t fields WorkingArea holds.
WorkingArea Area(int left, int top, int right, int bottom) {
  return WorkingArea{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                     static_cast<int16_t>(bottom)};
}

// ---- Dragging a rectangle in area mode ----

struct DragCase {
  const char* name;
  Point press;
  std::vector<Point> moves;
  int shift;
  PreviewRect rect;
  WorkingArea area;
  std::string status;  // the last status text
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class AreaDrag : public testing::TestWithParam<DragCase> {};

// Each case clicks Set Area, presses, makes every move and releases at the last point: DownRight
// from (10, 20) to (30, 25) gives preview (10, 20, 20, 5) and area right 10 + 20 - 1 = 29, bottom
// 20 + 5 - 1 = 24; dragging back up-left gives the same rectangle, and a move to (-5, 80) is
// clamped to (0, 50).
TEST_P(AreaDrag, RectangleStatusAndArea) {
  const DragCase& c = GetParam();
  FakeHost host;
  AreaSelection selection(host);
  selection.SetAreaClick();

  selection.MouseDown(kLeft, c.shift, c.press.x, c.press.y);
  EXPECT_TRUE(selection.Selecting());
  EXPECT_TRUE(host.previewVisible);
  // The cases show that with Shift and no Ctrl the side is the larger signed difference after
  // clamping: (10, 10) to (5, 2) gives -5 over -8, a 5 x 5 square up-left; to (5, 40) gives 30
  // over -5, going down-right; to (55, 80) gives 45 over 40, passing the surface.
  for (const Point& p : c.moves) selection.MouseMove(kLeft, c.shift, p.x, p.y);
  // With no moves the release is at the press point, giving a zero-size preview and an area ending
  // one before the anchor, such as (12, 7, 11, 6).
  const Point end = c.moves.empty() ? c.press : c.moves.back();
  selection.MouseUp(kLeft, c.shift, end.x, end.y);

  ExpectRect(host.preview, c.rect);
  EXPECT_EQ(host.status, c.status);
  ASSERT_EQ(host.areas.size(), 1u);
  EXPECT_EQ(host.areas[0], c.area);
  EXPECT_FALSE(selection.Selecting());
  EXPECT_TRUE(host.previewVisible);
  // The drag leaves area mode on and the preview shown.
  EXPECT_TRUE(host.bold);
}

// The surface is 60 x 50 pixels.
INSTANTIATE_TEST_SUITE_P(
    AreaSelection, AreaDrag,
    testing::Values(
        DragCase{"DownRight", {10, 20}, {{15, 22}, {30, 25}}, 0, {10, 20, 20, 5}, Area(10, 20, 29, 24), "(30,25)"},
        DragCase{"UpLeftBack", {30, 25}, {{30, 25}, {10, 20}}, 0, {10, 20, 20, 5}, Area(10, 20, 29, 24), "(10,20)"},
        DragCase{"ShiftLongerSideWins", {10, 10}, {{30, 15}}, kShift, {10, 10, 20, 20}, Area(10, 10, 29, 29),
                 "(30,30)"},
        DragCase{"ShiftUpLeftShorterSide", {10, 10}, {{5, 2}}, kShift, {5, 5, 5, 5}, Area(5, 5, 9, 9), "(5,5)"},
        DragCase{"ShiftMixedGoesPositive", {10, 10}, {{5, 40}}, kShift, {10, 10, 30, 30}, Area(10, 10, 39, 39),
                 "(40,40)"},
        DragCase{"ShiftWithCtrlNoSquare", {10, 10}, {{30, 15}}, kShift + kCtrl, {10, 10, 20, 5},
                 Area(10, 10, 29, 14), "(30,15)"},
        DragCase{"ClampedAtZeroAndHeight", {10, 20}, {{-5, 80}}, 0, {0, 20, 10, 30}, Area(0, 20, 9, 49), "(0,50)"},
        DragCase{"ClampedAtWidthAndZero", {10, 20}, {{100, -3}}, 0, {10, 0, 50, 20}, Area(10, 0, 59, 19),
                 "(60,0)"},
        DragCase{"ShiftSquarePassesSurface", {10, 10}, {{55, 80}}, kShift, {10, 10, 45, 45}, Area(10, 10, 54, 54),
                 "(55,55)"},
        // Anchor (10, 21); the bottom 21 + 4.5 - 1 = 24.5 rounds to the even 24.
        DragCase{"FractionalHalvesToEven", {10.4f, 20.6f}, {{30.25f, 25.5f}}, 0, {10, 21, 20.25f, 4.5f},
                 Area(10, 21, 29, 24), "(30.25,25.5)"},
        DragCase{"PressAndReleaseAtOnePointIsEmpty", {12, 7}, {}, 0, {12, 7, 0, 0}, Area(12, 7, 11, 6), ""}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// Both coordinates clamp to 32766, so the side is 32766 and the corner (65526, 32766) passes the
// surface; the right bound 32760 + 32766 - 1 = 65525 is clamped to 32767 when rounded to 16 bits.
TEST(AreaSelection, ShiftSquareFarPastTheSurfaceStaysWithin16Bits) {
  FakeHost host(32766, 32766);
  AreaSelection selection(host);
  selection.SetAreaClick();
  selection.MouseDown(kLeft, 0, 32760, 0);
  selection.MouseMove(kLeft, kShift, 40000, 40000);
  selection.MouseUp(kLeft, kShift, 40000, 40000);

  EXPECT_EQ(host.status, "(65526,32766)");
  ASSERT_EQ(host.areas.size(), 1u);
  EXPECT_EQ(host.areas[0], Area(32760, 0, 32767, 32765));
}

// A right press starts nothing, and a second left press during a drag keeps the first anchor and
// its zero-size preview.
TEST(AreaSelection, OnlyALeftPressOutsideADragStartsOne) {
  FakeHost host;
  AreaSelection selection(host);
  selection.SetAreaClick();

  selection.MouseDown(kRight, 0, 10, 20);
  EXPECT_FALSE(selection.Selecting());
  EXPECT_FALSE(host.previewVisible);

  selection.MouseDown(kLeft, 0, 10, 20);
  selection.MouseDown(kLeft, 0, 40, 40);  // a second press keeps the first anchor
  EXPECT_EQ(selection.AnchorX(), 10);
  EXPECT_EQ(selection.AnchorY(), 20);
  ExpectRect(host.preview, {10, 20, 0, 0});
}

// In picking mode a press changes nothing on the host.
TEST(AreaSelection, PressInPickingModeStartsNoDrag) {
  FakeHost host;
  AreaSelection selection(host);
  selection.MouseDown(kLeft, 0, 10, 20);
  EXPECT_FALSE(selection.Selecting());
  EXPECT_THAT(host.log, testing::IsEmpty());
}

// A right release with no drag selects the rectangle already held as preview, (3, 4, 10, 6) giving
// (3, 4, 12, 9), without showing it.
TEST(AreaSelection, RightReleaseWithoutDragTakesTheHiddenRectangle) {
  FakeHost host;
  host.preview = {3, 4, 10, 6};
  AreaSelection selection(host);
  selection.SetAreaClick();

  selection.MouseUp(kRight, 0, 50, 40);

  ASSERT_EQ(host.areas.size(), 1u);
  EXPECT_EQ(host.areas[0], Area(3, 4, 12, 9));
  EXPECT_FALSE(host.previewVisible);
}

// The first hover takes the capture; ending the drag clears CaptureOn without calling
// ReleaseCapture, so the next hover takes it again, making two takes.
TEST(AreaSelection, ReleaseEndsTheDragWithoutReleasingTheCapture) {
  FakeHost host;
  AreaSelection selection(host);
  selection.SetAreaClick();
  selection.MouseMove(0, 0, 10, 20);
  ASSERT_TRUE(selection.CaptureOn());

  selection.MouseDown(kLeft, 0, 10, 20);
  selection.MouseMove(kLeft, 0, 30, 25);
  selection.MouseUp(kLeft, 0, 30, 25);

  EXPECT_FALSE(selection.CaptureOn());
  EXPECT_EQ(host.captureReleases, 0);
  // The next hover takes the capture again.
  selection.MouseMove(0, 0, 31, 25);
  EXPECT_TRUE(selection.CaptureOn());
  EXPECT_EQ(host.captureTakes, 2);
}

// Entering area mode logs the pointer before the bold and leaving logs them in reverse; neither
// toggle drops the preview or the selected area.
TEST(AreaSelection, SetAreaTogglesModeAndPointerAndKeepsTheSelection) {
  FakeHost host;
  AreaSelection selection(host);
  selection.SetAreaClick();
  EXPECT_THAT(host.log, testing::ElementsAre("cross-hair", "bold"));
  selection.MouseDown(kLeft, 0, 10, 20);
  selection.MouseMove(kLeft, 0, 30, 25);
  selection.MouseUp(kLeft, 0, 30, 25);
  host.log.clear();

  selection.SetAreaClick();
  EXPECT_THAT(host.log, testing::ElementsAre("not bold", "up arrow"));
  EXPECT_FALSE(host.bold);
  selection.SetAreaClick();
  EXPECT_TRUE(host.bold);
  EXPECT_EQ(host.pointer, SurfacePointer::CrossHair);

  ExpectRect(host.preview, {10, 20, 20, 5});
  EXPECT_TRUE(host.previewVisible);
  EXPECT_EQ(host.areas.size(), 1u);
}

// ---- Picking the colour ----

struct LivePickCase {
  const char* name;
  bool areaMode;
  int buttons;
  Point at;
  std::optional<Colour> picked;  // nothing: the swatch keeps its colour
};
void PrintTo(const LivePickCase& c, std::ostream* os) { *os << c.name; }

class LivePick : public testing::TestWithParam<LivePickCase> {};

// A move picks only in picking mode, with the left button alone and strictly inside the surface;
// (5.5, 7.25) truncates to pixel (5, 7), while column 0, row 0 and x = W pick nothing. The
// background never changes on a move.
TEST_P(LivePick, SwatchFollowsThePointerStrictlyInside) {
  const LivePickCase& c = GetParam();
  FakeHost host;
  host.bold = c.areaMode;
  AreaSelection selection(host);

  selection.MouseMove(c.buttons, 0, c.at.x, c.at.y);

  // No pick expected means the host's starting colour remains.
  EXPECT_EQ(host.chosen, c.picked.value_or(0x123456));
  EXPECT_EQ(host.background, 0x123456);
}

INSTANTIATE_TEST_SUITE_P(
    AreaSelection, LivePick,
    testing::Values(LivePickCase{"Inside", false, kLeft, {5.5f, 7.25f}, FakeHost::ColourOf(5, 7)},
                    LivePickCase{"NearTopLeftCorner", false, kLeft, {0.5f, 0.5f}, FakeHost::ColourOf(0, 0)},
                    LivePickCase{"OnColumnZero", false, kLeft, {0, 7}, std::nullopt},
                    LivePickCase{"OnRowZero", false, kLeft, {5, 0}, std::nullopt},
                    LivePickCase{"OnRightEdge", false, kLeft, {60, 7}, std::nullopt},
                    LivePickCase{"RightButton", false, kRight, {5, 7}, std::nullopt},
                    LivePickCase{"LeftAndRightButtons", false, kLeft + kRight, {5, 7}, std::nullopt},
                    LivePickCase{"AreaMode", true, kLeft, {5, 7}, std::nullopt}),
    [](const testing::TestParamInfo<LivePickCase>& info) { return std::string(info.param.name); });

struct ReleasePickCase {
  const char* name;
  int button;
  Point at;
  Colour picked;
};
void PrintTo(const ReleasePickCase& c, std::ostream* os) { *os << c.name; }

class ReleasePick : public testing::TestWithParam<ReleasePickCase> {};

// A release in picking mode, with any button, clamps the position into the surface and truncates
// it, so (-3, 7) reads pixel (0, 7); chosen colour and background both take it.
TEST_P(ReleasePick, SwatchAndBackgroundTakeTheClampedPixel) {
  const ReleasePickCase& c = GetParam();
  FakeHost host;
  AreaSelection selection(host);

  selection.MouseUp(c.button, 0, c.at.x, c.at.y);

  EXPECT_EQ(host.chosen, c.picked);
  EXPECT_EQ(host.background, c.picked);
}

INSTANTIATE_TEST_SUITE_P(
    AreaSelection, ReleasePick,
    testing::Values(ReleasePickCase{"Inside", kLeft, {5.5f, 7.5f}, FakeHost::ColourOf(5, 7)},
                    ReleasePickCase{"AnyButton", kRight, {8, 9}, FakeHost::ColourOf(8, 9)},
                    ReleasePickCase{"LeftOfSurface", kLeft, {-3, 7}, FakeHost::ColourOf(0, 7)},
                    ReleasePickCase{"AboveSurface", kLeft, {5, -2}, FakeHost::ColourOf(5, 0)},
                    ReleasePickCase{"AboveAndLeft", kLeft, {-9, -9}, FakeHost::ColourOf(0, 0)},
                    ReleasePickCase{"LastColumnAndRow", kLeft, {59.9f, 49.9f}, FakeHost::ColourOf(59, 49)},
                    // Clamped to W or H: no pixel there, the previous colour stays.
                    ReleasePickCase{"ClampedToWidthKeepsColour", kLeft, {80, 7}, 0x123456},
                    ReleasePickCase{"ClampedToHeightKeepsColour", kLeft, {5, 50}, 0x123456}),
    [](const testing::TestParamInfo<ReleasePickCase>& info) { return std::string(info.param.name); });

// Moves set only the chosen colour; the background follows at the release.
TEST(AreaSelection, BackgroundChangesOnlyOnRelease) {
  FakeHost host;
  AreaSelection selection(host);
  selection.MouseMove(kLeft, 0, 5, 7);
  selection.MouseMove(kLeft, 0, 6, 8);
  EXPECT_EQ(host.chosen, FakeHost::ColourOf(6, 8));
  EXPECT_EQ(host.background, 0x123456);

  selection.MouseUp(kLeft, 0, 6, 8);
  EXPECT_EQ(host.background, FakeHost::ColourOf(6, 8));
}

// ---- Pointer position and capture ----

TEST(AreaSelection, HoverShowsPositionAndHoldsCaptureWhileOverSurface) {
  // Positions from 0 up to W and H inclusive count as over the surface: the status shows them and
  // the capture is taken once, not on every move; beyond that the status empties and the capture
  // is released.
  FakeHost host;
  AreaSelection selection(host);

  selection.MouseMove(0, 0, 5, 7);
  selection.MouseMove(0, 0, 60, 50);  // W and H still count as inside
  EXPECT_EQ(host.status, "(60,50)");
  EXPECT_TRUE(selection.CaptureOn());
  EXPECT_EQ(host.captureTakes, 1);

  selection.MouseMove(0, 0, 60.5f, 50);
  EXPECT_EQ(host.status, "");
  EXPECT_FALSE(selection.CaptureOn());
  EXPECT_EQ(host.captureReleases, 1);

  selection.MouseMove(0, 0, 59, 49);
  EXPECT_EQ(host.status, "(59,49)");
  EXPECT_TRUE(selection.CaptureOn());
  EXPECT_EQ(host.captureTakes, 2);
}

// With Set Area disabled, every handler leaves the host untouched in either mode.
TEST(AreaSelection, EveryHandlerIsInertWhileSetAreaIsDisabled) {
  for (const bool areaMode : {false, true}) {
    SCOPED_TRACE(areaMode ? "area mode" : "picking mode");
    FakeHost host;
    host.enabled = false;
    host.bold = areaMode;
    AreaSelection selection(host);

    selection.SetAreaClick();
    selection.MouseDown(kLeft, 0, 10, 20);
    selection.MouseMove(kLeft, 0, 30, 25);
    selection.MouseMove(0, 0, -5, 25);
    selection.MouseUp(kLeft, 0, 30, 25);

    EXPECT_THAT(host.log, testing::IsEmpty());
    EXPECT_FALSE(selection.Selecting());
    EXPECT_FALSE(selection.CaptureOn());
  }
}

// ---- Number helpers ----

struct RoundCase {
  const char* name;
  float value;
  int16_t rounded;
};
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class RoundToCoordTable : public testing::TestWithParam<RoundCase> {};

// Halves round to even and results clamp to the int16_t range: 2.5 gives 2, 3.5 gives 4, 65525
// gives 32767 and -40000 gives -32768.
TEST_P(RoundToCoordTable, HalvesGoToEvenAndStayIn16Bits) {
  EXPECT_EQ(RoundToCoord(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(AreaSelection, RoundToCoordTable,
                         testing::Values(RoundCase{"TwoAndAHalf", 2.5f, 2}, RoundCase{"ThreeAndAHalf", 3.5f, 4},
                                         RoundCase{"MinusTwoAndAHalf", -2.5f, -2},
                                         RoundCase{"JustAboveHalf", 2.5001f, 3}, RoundCase{"SmallNegative", -0.4f, 0},
                                         RoundCase{"Largest", 32767.4f, 32767}, RoundCase{"TooLarge", 65525, 32767},
                                         RoundCase{"TooSmall", -40000, -32768}),
                         [](const testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

struct PositionCase {
  const char* name;
  Point at;
  const char* text;
};
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class PositionTextTable : public testing::TestWithParam<PositionCase> {};

// Each coordinate is the shortest plain decimal that reads back as the same float, with no
// exponent and negative zero written as 0; 1/3 needs all of 0.33333334.
TEST_P(PositionTextTable, PlainShortestDecimals) {
  EXPECT_EQ(PositionText(GetParam().at.x, GetParam().at.y), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    AreaSelection, PositionTextTable,
    testing::Values(PositionCase{"Whole", {30, 25}, "(30,25)"},
                    PositionCase{"Fractions", {30.25f, -0.5f}, "(30.25,-0.5)"},
                    PositionCase{"ShortestThatReadsBack", {0.1f, 12.7f}, "(0.1,12.7)"},
                    PositionCase{"AllDigitsNeeded", {1.0f / 3, 2.0f / 3}, "(0.33333334,0.6666667)"},
                    PositionCase{"NegativeZeroAndNoExponent", {-0.0f, 100000}, "(0,100000)"},
                    PositionCase{"Negative", {-12, -7.5f}, "(-12,-7.5)"}),
    [](const testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
