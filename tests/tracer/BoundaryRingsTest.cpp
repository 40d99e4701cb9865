/*
 * Checks TraceBoundaryRings, which turns a RegionMask into rings of pixel corners. ASCII-drawn
 * table cases fix each ring's exact corners, the order of the rings and the direction they run,
 * and a further test fixes the saddle flag of each corner. A staircase checks one ring of hundreds
 * of corners between two short ones. Random masks of every width from 1 to 40 check rules that
 * hold for any input: at least four corners, the top-left corner first, and a turn at every
 * corner. A last test shows that any non-zero flag traces like 1.
 */
#include "tracer/BoundaryRings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/MaskDrawing.h"
#include "support/RandomMasks.h"

namespace quorvel {
namespace {

using test::AsPoints;
using test::MaskFromAscii;
using test::Points;

// One table row: an ASCII mask whose top-left pixel sits at (left, top), and the rings expected,
// each as its list of corner points.
struct RingsCase {
  const char* name;
  std::vector<std::string> mask;
  int left;
  int top;
  std::vector<Points> expected;
};

// gtest prints a parameter with this, so a failure names the case instead of dumping its mask and
// points.
void PrintTo(const RingsCase& c, std::ostream* os) { *os << c.name; }

class BoundaryRingsTest : public testing::TestWithParam<RingsCase> {};

// Outer rings run clockwise from their top-left corner, so the pixel at (1,1) gives
// (1,1),(2,1),(2,2),(1,2); holes run counter-clockwise, and a ring inside a hole follows that
// hole.
TEST_P(BoundaryRingsTest, GivesTheRingsInScanOrder) {
  const RingsCase& c = GetParam();
  std::vector<Points> rings;
  // Only corner positions are compared here; the saddle flags are checked by
  // BoundaryRingsSaddleTest.
  for (const PixelEdgeRing& ring : TraceBoundaryRings(MaskFromAscii(c.mask, c.left, c.top))) {
    rings.push_back(AsPoints(ring.corners));
  }
  EXPECT_EQ(rings, c.expected);
}

// The last argument names each instance after its case, so a failure reads like
// Masks/BoundaryRingsTest.GivesTheRingsInScanOrder/IslandInAHole.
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
  // Indices 2 and 6 are the two visits of (1,1) in the joined ring
  // (0,0),(1,0),(1,1),(2,1),(2,2),(1,2),(1,1),(0,1).
  EXPECT_EQ(joined[0].saddles, (std::vector<bool>{false, false, true, false, false, false, true, false}));

  const std::vector<PixelEdgeRing> holes = TraceBoundaryRings(MaskFromAscii({"####", "#.##", "##.#", "####"}));
  ASSERT_EQ(holes.size(), 3u);
  EXPECT_EQ(holes[0].saddles, std::vector<bool>(4, false));
  // (2,2) is index 2 of the first hole's corners (1,1),(1,2),(2,2),(2,1) and index 0 of the
  // second's (2,2),(2,3),(3,3),(3,2); the outer square has no saddle.
  EXPECT_EQ(holes[1].saddles, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(holes[2].saddles, (std::vector<bool>{true, false, false, false}));
}

// A ring of hundreds of corners between two single pixels: the walk's
// buffers grow in the middle of a ring and serve the next one after it.
TEST(BoundaryRingsLongRingTest, StaircaseBetweenSinglePixels) {
  constexpr int kSteps = 300;
  RegionMask mask = test::BlankMask(0, 0, kSteps + 2, kSteps + 2);
  // Flags are stored row by row, so pixel (x, y) is at y * width + x.
  const auto set = [&mask](int x, int y) { mask.inside[static_cast<std::size_t>(y) * mask.width + x] = 1; };
  set(0, 0);
  // Row y fills columns 0 to y-2: one pixel in row 2, 300 in row 301, a triangle with a one-pixel
  // staircase for its right side. Row 1 stays clear, so (0,0) keeps a ring of its own, and column
  // 300 of row 301 stays clear for the far pixel.
  for (int y = 2; y < kSteps + 2; ++y) {
    for (int x = 0; x <= y - 2; ++x) set(x, y);
  }
  set(kSteps + 1, kSteps + 1);
  // The triangle's ring starts at (0,2); step k turns right at (k, k+1) and down at (k, k+2), and
  // the ring closes along the bottom at (0, 302), making 1 + 2*300 + 1 = 602 corners.
  Points staircase{{0, 2}};
  for (int k = 1; k <= kSteps; ++k) {
    staircase.push_back({k, k + 1});
    staircase.push_back({k, k + 2});
  }
  staircase.push_back({0, kSteps + 2});

  std::vector<Points> rings;
  for (const PixelEdgeRing& ring : TraceBoundaryRings(mask)) rings.push_back(AsPoints(ring.corners));
  const int far = kSteps + 1;
  EXPECT_EQ(rings, (std::vector<Points>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                                        staircase,
                                        {{far, far}, {far + 1, far}, {far + 1, far + 1}, {far, far + 1}}}));
}

// Orders corners by row, then by column, so min_element finds the topmost corner, the leftmost
// among ties.
bool TopLeftOf(Coord a, Coord b) { return a.Y < b.Y || (a.Y == b.Y && a.X < b.X); }

// Noise of every width from 1 to 40, so that rows are read both in whole
// words and pixel by pixel.
TEST(BoundaryRingsRandomTest, RingsTurnAtEveryCornerAndStartTopLeft) {
  // A fixed seed gives the same masks on every run, so a failure can be repeated.
  std::mt19937 random(31);
  for (int width = 1; width <= 40; ++width) {
    for (double density : {0.3, 0.6, 0.9}) {
      // The origin (-3, 2) keeps mask coordinates off zero; the height is drawn between 1 and 30.
      RegionMask mask = test::BlankMask(-3, 2, width, test::Uniform(random, 1, 30));
      test::PaintNoise(mask, random, density);
      for (const PixelEdgeRing& ring : TraceBoundaryRings(mask)) {
        const Outline& corners = ring.corners;
        ASSERT_GE(corners.size(), 4u);
        // A failure prints the mask as ASCII, ready to copy into the table above.
        EXPECT_EQ(*std::min_element(corners.begin(), corners.end(), TopLeftOf), corners.front())
            << "width " << width << "\n" << testing::PrintToString(test::MaskToAscii(mask));
        // Edges alternate between horizontal and vertical, none of them empty.
        for (std::size_t i = 0; i < corners.size(); ++i) {
          // For consecutive corners a, b, c (wrapping at the end), b must be a true turn: one edge
          // horizontal and the next vertical, each non-empty; a straight run through b or a
          // repeated corner fails.
          const Coord a = corners[i];
          const Coord b = corners[(i + 1) % corners.size()];
          const Coord c = corners[(i + 2) % corners.size()];
          EXPECT_TRUE((a.Y == b.Y && a.X != b.X && b.X == c.X && b.Y != c.Y) ||
                      (a.X == b.X && a.Y != b.Y && b.Y == c.Y && b.X != c.X))
              << "width " << width << ", corner " << (i + 1) % corners.size();
        }
      }
    }
  }
}

TEST(BoundaryRingsRandomTest, AnyNonZeroFlagCountsAsVisible) {
  std::mt19937 random(32);
  for (int width : {1, 7, 8, 9, 23, 64}) {
    RegionMask ones = test::BlankMask(0, 0, width, 12);
    test::PaintNoise(ones, random, 0.5);
    RegionMask others = ones;
    // Each visible flag gets a random value from 1 to 255 and zeros stay zero, so both masks have
    // the same visible pixels.
    for (uint8_t& flag : others.inside) {
      if (flag != 0) flag = static_cast<uint8_t>(test::Uniform(random, 1, 255));
    }
    const std::vector<PixelEdgeRing> expected = TraceBoundaryRings(ones);
    const std::vector<PixelEdgeRing> actual = TraceBoundaryRings(others);
    // The 0/1 mask is traced as the reference, and the other mask must match it in ring count,
    // corners and saddle flags.
    ASSERT_EQ(actual.size(), expected.size()) << "width " << width;
    for (std::size_t r = 0; r < expected.size(); ++r) {
      EXPECT_EQ(actual[r].corners, expected[r].corners) << "width " << width << ", ring " << r;
      EXPECT_EQ(actual[r].saddles, expected[r].saddles) << "width " << width << ", ring " << r;
    }
  }
}

}  // namespace
}  // namespace quorvel
