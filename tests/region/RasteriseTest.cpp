/*
 * Checks RasterisePolygons by drawing polygons into a window and comparing the picture, one string
 * per row with '#' for pixels inside, against the expected rows. The table cases show the pixel
 * rule: a pixel's point on a left or top edge is in, while one on a right or bottom edge is out.
 * They also cover how either fill rule treats rings and self-overlap, and that degenerate outlines
 * draw nothing. Two separate tests cover a window of negative width and coordinates whose products
 * pass 32 bits.
 */
#include "region/Rasterise.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/MaskDrawing.h"

namespace quorvel {
namespace {

using test::MaskToAscii;

// One row of the table, named so that a failure says which case broke.
struct RasteriseCase {
  const char* name;
  // All outlines are drawn together under one rule, so the crossings of an inner outline add to
  // those of the outer one; this is what makes the ring cases.
  std::vector<Outline> polygons;
  FillRule rule;
  // The coordinates of the window's first pixel. In NegativeCoordinates, left -4 and top -3 put
  // pixel (-3, -2) at row 1, column 1.
  int left;
  int top;
  std::vector<std::string> expected;  // its size gives the window's size
};

// Lets gtest print a case by its name instead of the struct's raw bytes.
void PrintTo(const RasteriseCase& c, std::ostream* os) { *os << c.name; }

class RasteriseTableTest : public testing::TestWithParam<RasteriseCase> {};

TEST_P(RasteriseTableTest, GivesTheExpectedPixels) {
  const RasteriseCase& c = GetParam();
  // The width comes from the first row, so every row must be that long; an empty table gives width
  // 0 instead of indexing an empty vector.
  const int width = c.expected.empty() ? 0 : static_cast<int>(c.expected[0].size());
  const int height = static_cast<int>(c.expected.size());
  // Compares the rows as strings so that a failure prints both pictures.
  EXPECT_EQ(MaskToAscii(RasterisePolygons(c.polygons, c.rule, c.left, c.top, width, height)), c.expected);
}

const Outline kSquare6{{0, 0}, {6, 0}, {6, 6}, {0, 6}};        // clockwise on screen
const Outline kInnerCcw{{2, 2}, {2, 4}, {4, 4}, {4, 2}};       // counter-clockwise
const Outline kInnerCw{{2, 2}, {4, 2}, {4, 4}, {2, 4}};        // clockwise
// The 6 by 6 ring in a 7 by 7 window: the spare last column and row show that the right and bottom
// edges are left out, and the inner square [2, 4) x [2, 4) is cleared.
const std::vector<std::string> kSquareWithHole{
    "######.", "######.", "##..##.", "##..##.", "######.", "######.", ".......",
};
// The same square with its inner square wound twice in one direction, which only the winding rule
// keeps filled.
const std::vector<std::string> kSquareFull{
    "######.", "######.", "######.", "######.", "######.", "######.", ".......",
};

// Two clockwise squares drawn as one polygon, joined by an edge walked
// there and back, so that the square [2, 4) x [2, 4) is wound twice.
const Outline kTwiceWound{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}};

// The lambda names each test after its case, so the names must be unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RasteriseTableTest,
    testing::Values(
        RasteriseCase{"RectangleLeavesOutItsRightColumnAndBottomRow",
                      {{{1, 1}, {4, 1}, {4, 3}, {1, 3}}},
                      FillRule::Alternate,
                      0,
                      0,
                      {"......", ".###..", ".###..", "......"}},
        RasteriseCase{"RectangleWalkedEitherWayIsTheSame",
                      {{{1, 3}, {4, 3}, {4, 1}, {1, 1}}},
                      FillRule::Winding,
                      0,
                      0,
                      {"......", ".###..", ".###..", "......"}},
        // Right edge x = 5 - 2.5 y: (2, 1) lies strictly left of 2.5 and is in.
        RasteriseCase{"FractionalRightEdgeKeepsPixelsStrictlyInside",
                      {{{0, 0}, {5, 0}, {0, 2}}},
                      FillRule::Alternate,
                      0,
                      0,
                      {"#####.", "###...", "......"}},
        // Left edge x = 1.5 y: (1, 1) lies left of 1.5 and is out, (3, 2) on
        // the edge is in; right edge x = 6 leaves column 6 out.
        RasteriseCase{"SlantedLeftEdgeTakesPixelsOnIt",
                      {{{0, 0}, {6, 0}, {6, 4}}},
                      FillRule::Winding,
                      0,
                      0,
                      {"######.", "..####.", "...###.", ".....#.", "......."}},
        // Right edge x = 4 - y passes through pixel points, which are out.
        RasteriseCase{"PixelsOnASlantedRightEdgeAreOut",
                      {{{0, 0}, {4, 0}, {0, 4}}},
                      FillRule::Alternate,
                      0,
                      0,
                      {"####.", "###..", "##...", "#....", "....."}},
        RasteriseCase{"TwiceWoundSquareIsAHoleWhenAlternating",
                      {kTwiceWound},
                      FillRule::Alternate,
                      0,
                      0,
                      {"####...", "####...", "##..##.", "##..##.", "..####.", "..####.", "......."}},
        RasteriseCase{"TwiceWoundSquareIsFilledByWinding",
                      {kTwiceWound},
                      FillRule::Winding,
                      0,
                      0,
                      {"####...", "####...", "######.", "######.", "..####.", "..####.", "......."}},
        RasteriseCase{"CounterWoundRingIsAHoleWhenAlternating", {kSquare6, kInnerCcw}, FillRule::Alternate, 0, 0,
                      kSquareWithHole},
        RasteriseCase{"CounterWoundRingIsAHoleByWinding", {kSquare6, kInnerCcw}, FillRule::Winding, 0, 0,
                      kSquareWithHole},
        RasteriseCase{"SameWoundRingIsAHoleWhenAlternating", {kSquare6, kInnerCw}, FillRule::Alternate, 0, 0,
                      kSquareWithHole},
        RasteriseCase{"SameWoundRingIsFilledByWinding", {kSquare6, kInnerCw}, FillRule::Winding, 0, 0, kSquareFull},
        RasteriseCase{"FewerThanThreeVerticesGiveNothing",
                      {{}, {{1, 1}}, {{0, 0}, {3, 3}}},
                      FillRule::Winding,
                      0,
                      0,
                      {"....", "....", "....", "...."}},
        RasteriseCase{"FlatAndCollinearPolygonsGiveNothing",
                      {{{0, 1}, {3, 1}, {1, 1}}, {{0, 0}, {3, 3}, {1, 1}}, {{2, 2}, {2, 2}, {2, 2}}},
                      FillRule::Alternate,
                      0,
                      0,
                      {"....", "....", "....", "...."}},
        RasteriseCase{"RepeatedVerticesChangeNothing",
                      {{{1, 1}, {1, 1}, {3, 1}, {3, 3}, {3, 3}, {1, 3}, {1, 1}}},
                      FillRule::Alternate,
                      0,
                      0,
                      {"....", ".##.", ".##.", "...."}},
        RasteriseCase{"NegativeCoordinates",
                      {{{-3, -2}, {-1, -2}, {-1, 0}, {-3, 0}}},
                      FillRule::Winding,
                      -4,
                      -3,
                      {".....", ".##..", ".##..", "....."}},
        // The window cuts the polygon: crossings left of it still count.
        RasteriseCase{"WindowInsideThePolygon",
                      {{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, {{1, -50}, {50, -50}, {50, 50}, {1, 50}}},
                      FillRule::Alternate,
                      -1,
                      0,
                      {"##..", "##.."}}),
    [](const testing::TestParamInfo<RasteriseCase>& info) { return std::string(info.param.name); });

// A width of -3 yields an empty mask rather than a failure, and At outside it answers false.
TEST(RasteriseTest, EmptyWindowGivesAnEmptyMask) {
  const RegionMask mask = RasterisePolygons({{{0, 0}, {4, 0}, {4, 4}}}, FillRule::Winding, 0, 0, -3, 0);
  EXPECT_EQ(mask.width, 0);
  EXPECT_TRUE(mask.inside.empty());
  EXPECT_FALSE(mask.At(1, 0));
}

TEST(RasteriseTest, ExtremeCoordinatesStayExact) {
  // Edge x = -32768 + 65535 * (y + 32768) / 65535 reaches every row; the
  // products pass 32 bits.
  const Outline wide{{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, -32768}};
  // The window [0, 3) x [0, 3) lies far inside the triangle, so only the left diagonal decides. At
  // row 1 it crosses at x = -32768 + 65535 * 32769 / 65535 = 1, so pixel (1, 1) on the edge is in
  // and (0, 1) is out.
  const RegionMask mask = RasterisePolygons({wide}, FillRule::Alternate, 0, 0, 3, 3);
  // Row y: pixels x >= y lie right of (or on) the diagonal, x < 32767.
  EXPECT_EQ(MaskToAscii(mask), (std::vector<std::string>{"###", ".##", "..#"}));
}

}  // namespace
}  // namespace quorvel
