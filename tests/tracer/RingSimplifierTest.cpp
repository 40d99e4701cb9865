#include "tracer/RingSimplifier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/MaskDrawing.h"
#include "tracer/BoundaryRings.h"

namespace quorvel {
namespace {

using test::AsPoints;
using test::MaskFromAscii;
using test::Points;

Outline SimplifyRing(const PixelEdgeRing& ring) {
  const std::vector<uint8_t> saddles(ring.saddles.begin(), ring.saddles.end());
  RingSimplifier simplifier;
  const PolygonView simplified = simplifier.Simplify(PixelEdgeRingView{ring.corners, saddles.data()});
  return Outline(simplified.begin(), simplified.end());
}

struct SimplifyCase {
  const char* name;
  std::vector<std::string> mask;  // one ring
  Points expected;
};

void PrintTo(const SimplifyCase& c, std::ostream* os) { *os << c.name; }

class RingSimplifierTest : public testing::TestWithParam<SimplifyCase> {};

TEST_P(RingSimplifierTest, KeepsTheseCorners) {
  const SimplifyCase& c = GetParam();
  const std::vector<PixelEdgeRing> rings = TraceBoundaryRings(MaskFromAscii(c.mask));
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(AsPoints(SimplifyRing(rings[0])), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rings, RingSimplifierTest,
    testing::Values(
        // Exact as a triangle too, but a ring keeps at least four vertices.
        SimplifyCase{"SinglePixelKeepsItsSquare", {"#"}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        SimplifyCase{"ThinBarKeepsItsRectangle", {"#", "#", "#", "#"}, {{0, 0}, {1, 0}, {1, 4}, {0, 4}}},
        // Both staircases of a diagonal line become one segment each; the
        // corner (5, 4) comes back to make a fourth vertex.
        SimplifyCase{"DiagonalLine",
                     {"#....", ".#...", "..#..", "...#.", "....#"},
                     {{0, 0}, {1, 0}, {5, 4}, {5, 5}}},
        // Steps of two pixels: one segment from the top of the first step to
        // the end of the last run; the bottom row meets only the last
        // segment's start, so the bottom-right corner is cut.
        SimplifyCase{"StaircaseOfEqualSteps",
                     {"##......", "####....", "######..", "########"},
                     {{0, 0}, {2, 0}, {8, 3}, {0, 4}}},
        // Each row of a notch is met once on the right, at the segment's
        // start; the run below it can only begin where that row ends.
        SimplifyCase{"NotchRowsEachKeepTheirRightEnd",
                     {"###", "#..", "###"},
                     {{0, 0}, {3, 0}, {1, 1}, {3, 2}, {0, 3}}}),
    [](const testing::TestParamInfo<SimplifyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
