// The two exact styles on small drawings whose polygons can be worked out by
// hand. Every style is also checked against every reading on the random
// masks of ExactTracerTest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MaskDrawing.h"
#include "support/MaskTracing.h"
#include "tracer/JoinedOutlines.h"

namespace quorvel {
namespace {

using test::AsPoints;
using test::MaskFromAscii;
using test::Points;
using test::TraceVisibleRectangles;

std::vector<Points> AllPoints(const PolygonList& polygons) {
  std::vector<Points> all;
  for (const PolygonView polygon : polygons) all.push_back(AsPoints(Outline(polygon.begin(), polygon.end())));
  return all;
}

TEST(VisibleRectangles, RunsMergeDownWhileTheyStayTheSame) {
  const RegionMask mask = MaskFromAscii({"##.##",
                                         "##.##",
                                         "#####",
                                         ".#.#.",
                                         ".#.#."},
                                        10, 20);
  EXPECT_EQ(AllPoints(TraceVisibleRectangles(mask)),
            (std::vector<Points>{{{10, 20}, {12, 20}, {12, 22}, {10, 22}},
                                 {{13, 20}, {15, 20}, {15, 22}, {13, 22}},
                                 {{10, 22}, {15, 22}, {15, 23}, {10, 23}},
                                 {{11, 23}, {12, 23}, {12, 25}, {11, 25}},
                                 {{13, 23}, {14, 23}, {14, 25}, {13, 25}}}));
}

// A run that only overlaps the run above it starts a rectangle of its own,
// and the one above ends there.
TEST(VisibleRectangles, ShiftedRunsDoNotMerge) {
  const RegionMask mask = MaskFromAscii({"##..",
                                         ".##.",
                                         ".##."});
  EXPECT_EQ(AllPoints(TraceVisibleRectangles(mask)),
            (std::vector<Points>{{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}}));
}

TEST(VisibleRectangles, NothingVisibleGivesNoPolygons) {
  EXPECT_TRUE(TraceVisibleRectangles(MaskFromAscii({"...", "..."})).empty());
  EXPECT_TRUE(TraceVisibleRectangles(MaskFromAscii({})).empty());
}

// The cut runs up from the hole's top-left corner (1,1) to the outer
// outline's top edge at (1,0), a point that is no corner of it; the hole's
// corner drops out where the cut goes straight on down its left side.
TEST(JoinedOutlines, HoleJoinedByACutUpToTheOuterEdge) {
  const RegionMask mask = MaskFromAscii({"#####",
                                         "#...#",
                                         "#####"});
  EXPECT_EQ(AllPoints(TraceJoinedOutlines(mask, OutlineEdges::PixelEdges)),
            (std::vector<Points>{
                {{0, 0}, {1, 0}, {1, 2}, {4, 2}, {4, 1}, {1, 1}, {1, 0}, {5, 0}, {5, 3}, {0, 3}}}));
}

// The lower hole touches the upper one at its corner (2,2): it is joined
// there without a cut, and the upper hole by a cut to the outer edge.
TEST(JoinedOutlines, HoleTouchingAnotherAtItsCornerNeedsNoCut) {
  const RegionMask mask = MaskFromAscii({"#####",
                                         "#.###",
                                         "##..#",
                                         "#####"});
  EXPECT_EQ(AllPoints(TraceJoinedOutlines(mask, OutlineEdges::PixelEdges)),
            (std::vector<Points>{{{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 3}, {4, 3}, {4, 2}, {2, 2}, {2, 1}, {1, 1},
                                  {1, 0}, {5, 0}, {5, 4}, {0, 4}}}));
}

// An island inside a hole is a polygon of its own; without holes the
// outlines are those of the plain exact outlines.
TEST(JoinedOutlines, IslandInAHoleIsAPolygonOfItsOwn) {
  const RegionMask mask = MaskFromAscii({"#####",
                                         "#...#",
                                         "#.#.#",
                                         "#...#",
                                         "#####"});
  const std::vector<Points> polygons = AllPoints(TraceJoinedOutlines(mask, OutlineEdges::PixelEdges));
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0], (Points{{0, 0}, {1, 0}, {1, 4}, {4, 4}, {4, 1}, {1, 1}, {1, 0}, {5, 0}, {5, 5}, {0, 5}}));
  EXPECT_EQ(polygons[1], (Points{{2, 2}, {3, 2}, {3, 3}, {2, 3}}));
}

// A staircase stays a staircase along the pixel edges; slanted, its steps of
// one pixel become one segment each way.
TEST(JoinedOutlines, StaircaseAlongPixelEdgesOrSlanted) {
  const RegionMask mask = MaskFromAscii({"#..",
                                         "##.",
                                         "###"});
  EXPECT_EQ(AllPoints(TraceJoinedOutlines(mask, OutlineEdges::PixelEdges)),
            (std::vector<Points>{{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {0, 3}}}));
  const std::vector<Points> slanted = AllPoints(TraceJoinedOutlines(mask, OutlineEdges::Slanted));
  ASSERT_EQ(slanted.size(), 1u);
  EXPECT_LT(slanted[0].size(), 8u);
}

}  // namespace
}  // namespace quorvel
