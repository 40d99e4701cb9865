#include <gtest/gtest.h>

#include "app/WindowSizing.h"

namespace quorvel {
namespace {

constexpr TwipsPerPixel k96Dpi{15.0, 15.0};
constexpr int kSurfaceFrame = 2;

struct SizingCase {
  const char* name;
  QSize picture;
  QSize shown;  // inside the surface's frame
  QSize windowFrame;
  QSize windowOuter;
  QRect statusBar;
  WorkingArea area;
};

void PrintTo(const SizingCase& c, std::ostream* os) { *os << c.name; }

class WindowSizingTest : public testing::TestWithParam<SizingCase> {};

TEST_P(WindowSizingTest, SizesTheWindowAroundThePicture) {
  const SizingCase& c = GetParam();
  const PictureLayout layout = LayoutForPicture(c.picture, c.shown, k96Dpi, kSurfaceFrame, c.windowFrame);
  EXPECT_EQ(layout.windowOuter, c.windowOuter);
  EXPECT_EQ(layout.statusBar, c.statusBar);
  EXPECT_EQ(layout.area, c.area);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, WindowSizingTest,
    testing::Values(
        // 279 x 120 px with the frame, 4185 x 1800 twips; +30 margin each way;
        // +1170 / +1065 gives 5385 x 2895, and the width rises to the minimum.
        SizingCase{"Skin275x116", {275, 116}, {277, 118}, {0, 0}, {6315, 2895}, {0, 2645, 6315, 255}, {0, 0, 278, 119}},
        // Both sides fall below the minimum; the area is X 0..4, Y 0..4.
        SizingCase{"OnePixel", {1, 1}, {3, 3}, {0, 0}, {6315, 2715}, {0, 2465, 6315, 255}, {0, 0, 4, 4}},
        SizingCase{"Picture100x50", {100, 50}, {102, 52}, {0, 0}, {6315, 2715}, {0, 2465, 6315, 255}, {0, 0, 103, 53}},
        // 506 x 306 px: 7590 + 1170 and 4590 + 1065; the status line sits in
        // the inner area, which is the outer size less the frame.
        SizingCase{"LargerThanTheMinimumWithAFrame", {500, 300}, {502, 302}, {90, 435}, {8760, 5655}, {0, 4970, 8670, 255},
                   {0, 0, 503, 303}},
        // The band beyond the surface adds 2 pixels each way: 281 x 122 px
        // with the frame, 4215 x 1830 twips, +1065 gives 2895 + 30.
        SizingCase{"Skin275x116WithTheBand", {275, 116}, {279, 120}, {0, 0}, {6315, 2925}, {0, 2675, 6315, 255},
                   {0, 0, 278, 119}}),
    [](const testing::TestParamInfo<SizingCase>& info) { return info.param.name; });

struct CentringCase {
  const char* name;
  double screen;
  double window;
  int edge;
};

void PrintTo(const CentringCase& c, std::ostream* os) { *os << c.name; }

class CentringTest : public testing::TestWithParam<CentringCase> {};

TEST_P(CentringTest, RoundsTheFreeSpaceToEvenThenHalvesTowardZero) {
  EXPECT_EQ(CentredEdge(GetParam().screen, GetParam().window), GetParam().edge);
}

INSTANTIATE_TEST_SUITE_P(Edges, CentringTest,
                         testing::Values(CentringCase{"OddFreeSpace", 15360, 6285, 4537},
                                         CentringCase{"HalfRoundsDownToEven", 100.5, 0, 50},
                                         CentringCase{"HalfRoundsUpToEven", 101.5, 0, 51},
                                         CentringCase{"WindowLargerThanScreen", 6285, 15360, -4537}),
                         [](const testing::TestParamInfo<CentringCase>& info) { return info.param.name; });

// Under a title bar the shortest window would put the status line against
// the choice; the window grows instead, and only then.
TEST(StatusLineBelowControls, GrowsTheWindowOnlyWhenTheStatusLineWouldRiseAboveThem) {
  const PictureLayout shortest{{6315, 2715}, {0, 2465, 6315, 255}, {0, 0, 4, 4}};
  EXPECT_EQ(WithStatusLineBelow(shortest, 2460, {0, 0}).windowOuter, QSize(6315, 2715));
  const PictureLayout underTitleBar = WithStatusLineBelow(shortest, 2460, {120, 405});
  EXPECT_EQ(underTitleBar.windowOuter, QSize(6315, 3115));
  EXPECT_EQ(underTitleBar.statusBar, QRect(0, 2865, 6315, 255));
  EXPECT_EQ(underTitleBar.area, shortest.area);
}

}  // namespace
}  // namespace quorvel
