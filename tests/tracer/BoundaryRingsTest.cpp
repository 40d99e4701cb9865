#include "tracer/BoundaryRings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/MaskDrawing.h"

namespace quorvel {
namespace {

using test::AsPoints;
using test::MaskFromAscii;
using test::Points;

struct RingsCase {
  const char* name;
  std::vector<std::string> mask;
  int left;
  int top;
  std::vector<Points> expected;
};

void PrintTo(const RingsCase& c, std::ostream* os) { *os << c.name; }

class BoundaryRingsTest : public testing::TestWithParam<RingsCase> {};

TEST_P(BoundaryRingsTest, GivesTheRingsInScanOrder) {
  const RingsCase& c = GetParam();
  std::vector<Points> rings;
  for (const PixelEdgeRing& ring : TraceBoundaryRings(MaskFromAscii(c.mask, c.left, c.top))) {
    rings.push_back(AsPoints(ring.corners));
  }
  EXPECT_EQ(rings, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, BoundaryRingsTest,
    testing::Values(
        RingsCase{"EmptyMaskHasNoRings", {"...", "..."}, 0, 0, {}},
        RingsCase{"SinglePixelClockwise", {"...", ".#.", "..."}, 0, 0, {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
        RingsCase{"MaskCoordinatesAreKept", {"#"}, -2, 5, {{{-2, 5}, {-1, 5}, {-1, 6}, {-2, 6}}}},
        RingsCase{"PixelsOnTheMaskBorder", {"##", "##"}, 0, 0, {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}},
        RingsCase{"HoleRunsCounterClockwise",
                  {"###", "#.#", "###"},
                  0,
                  0,
                  {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}},
        // The walk passes the shared corner (1, 1) twice and joins both pixels.
        RingsCase{"DiagonalTouchJoins",
                  {"#.", ".#"},
                  0,
                  0,
                  {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}}},
        RingsCase{"AntiDiagonalTouchJoins",
                  {".#", "#."},
                  0,
                  0,
                  {{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}, {1, 1}}}},
        // Hidden pixels meeting at a corner are two holes.
        RingsCase{"HiddenDiagonalMakesTwoHoles",
                  {"####", "#.##", "##.#", "####"},
                  0,
                  0,
                  {{{0, 0}, {4, 0}, {4, 4}, {0, 4}},
                   {{1, 1}, {1, 2}, {2, 2}, {2, 1}},
                   {{2, 2}, {2, 3}, {3, 3}, {3, 2}}}},
        // A shape inside a hole of another comes after that hole.
        RingsCase{"IslandInAHole",
                  {"#####", "#...#", "#.#.#", "#...#", "#####"},
                  0,
                  0,
                  {{{0, 0}, {5, 0}, {5, 5}, {0, 5}},
                   {{1, 1}, {1, 4}, {4, 4}, {4, 1}},
                   {{2, 2}, {3, 2}, {3, 3}, {2, 3}}}}),
    [](const testing::TestParamInfo<RingsCase>& info) { return std::string(info.param.name); });

TEST(BoundaryRingsSaddleTest, MarksTheCornersWherePixelsMeetDiagonally) {
  // The joined ring passes (1, 1) twice; the holes of a hidden diagonal
  // each turn at (2, 2) once.
  const std::vector<PixelEdgeRing> joined = TraceBoundaryRings(MaskFromAscii({"#.", ".#"}));
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].saddles, (std::vector<bool>{false, false, true, false, false, false, true, false}));

  const std::vector<PixelEdgeRing> holes = TraceBoundaryRings(MaskFromAscii({"####", "#.##", "##.#", "####"}));
  ASSERT_EQ(holes.size(), 3u);
  EXPECT_EQ(holes[0].saddles, std::vector<bool>(4, false));
  EXPECT_EQ(holes[1].saddles, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(holes[2].saddles, (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace quorvel
