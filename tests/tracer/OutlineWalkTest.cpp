#include "tracer/OutlineWalk.h"

#include <gtest/gtest.h>

#include "support/AsciiGrid.h"
#include "support/RecordingTraceHost.h"

namespace quorvel {
namespace {

using test::Drawing;
using test::DrawnLine;
using test::GridFromAscii;
using test::RecordingTraceHost;
using test::SolidsToAscii;

// Keeps the grid as it stands each time a line is drawn: a vertex draws its
// segment as soon as the run and staircase before it are done.
class SnapshotHost : public RecordingTraceHost {
 public:
  explicit SnapshotHost(const TraceGrid& grid) : grid_(grid) {}
  void DrawLine(Coord from, Coord to, Colour colour) override {
    RecordingTraceHost::DrawLine(from, to, colour);
    snapshots.push_back(SolidsToAscii(grid_));
  }
  std::vector<Drawing> snapshots;

 private:
  const TraceGrid& grid_;
};

std::vector<Coord> PositionsOf(const JunctionList& possibles) {
  std::vector<Coord> positions;
  for (const Junction& j : possibles) positions.push_back(j.Position);
  return positions;
}

struct WalkCase {
  const char* name;
  Drawing grid;
  Outline vertices;
  std::vector<Coord> junctions;
  bool retryPending;
  Drawing left;  // Solid pixels after the walk
};

class FirstWalkTest : public testing::TestWithParam<WalkCase> {};

TEST_P(FirstWalkTest, Outline) {
  const WalkCase& c = GetParam();
  TraceGrid grid = GridFromAscii(c.grid);
  OutlineState state;
  RecordingTraceHost host;
  TraceEdges(grid, state, host);
  EXPECT_EQ(state.TracePoints, c.vertices);
  EXPECT_EQ(PositionsOf(state.Possibles), c.junctions);
  EXPECT_EQ(state.RetryPending, c.retryPending);
  EXPECT_EQ(SolidsToAscii(grid), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FirstWalkTest,
    testing::Values(
        // Ends on (1, 2), next to where it began: closed, no retry.
        WalkCase{"HollowRectangle",
                 {"........", ".######.", ".#....#.", ".#....#.", ".######.", "........"},
                 {{1, 1}, {6, 1}, {6, 4}, {1, 4}},
                 {{1, 1}},
                 false,
                 {"........", "........", "........", "........", "........", "........"}},
        // Each side is a staircase of one-pixel stairs.
        WalkCase{"Diamond",
                 {"........", "....#...", "...#.#..", "..#...#.", "...#.#..", "....#...", "........"},
                 {{4, 1}, {6, 3}, {4, 5}, {2, 3}},
                 {{4, 1}},
                 false,
                 {"........", "........", "........", "........", "........", "........", "........"}},
        // Ends on (4, 1) and keeps only its first vertex.
        WalkCase{"OpenLine", {"......", ".####.", "......"}, {{1, 1}}, {}, false, {"......", "......", "......"}},
        // Runs of 3: the segment takes two stairs of 3, the short stair of 2
        // is set back and becomes the next two vertices' work.
        WalkCase{"StaircaseWithAShortLastStair",
                 {".............", ".###.........", "....###......", ".......###...", "..........##.",
                  "............."},
                 {{1, 1}, {9, 3}, {10, 4}},
                 {},
                 false,
                 {".............", ".............", ".............", ".............", ".............",
                  "............."}},
        // A stair of 4 after a run of 2: the segment ends on the stair's
        // second pixel and the rest of the stair is the next run.
        WalkCase{"StairLongerThanTheRun",
                 {"........", ".##.....", "...####.", "........"},
                 {{1, 1}, {4, 2}},
                 {},
                 false,
                 {"........", "........", "........", "........"}},
        // The run stops on the right border, which becomes the vertex.
        WalkCase{"RunStopsOnTheBorderPixel",
                 {".....", "#####", "....#"},
                 {{0, 1}, {4, 1}},
                 {},
                 false,
                 {".....", ".....", "....."}},
        // Coming up to (5, 2), up-right and up-left are Solid and up is not:
        // the choice up-right folds to up, the side probe above prefers left,
        // so the walk goes to (4, 1) and (6, 1) stays. Not closed: a retry.
        WalkCase{"FoldedChoiceGoesUpLeft",
                 {".#......", ".#..#.#.", ".#...#..", ".#...#..", ".#####..", "........"},
                 {{1, 0}, {1, 4}, {5, 4}, {5, 2}},
                 {{5, 2}},
                 true,
                 {"........", "......#.", "........", "........", "........", "........"}}),
    [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

class OutlineWalkTest : public testing::Test {
 protected:
  OutlineState state;
  RecordingTraceHost host;
};

TEST_F(OutlineWalkTest, HollowRectangleDrawsEachSegmentAndTheClosingLine) {
  TraceGrid grid = GridFromAscii({"........", ".######.", ".#....#.", ".#....#.", ".######.", "........"});
  host.lineColour = 0x00FF00;
  TraceEdges(grid, state, host);
  const std::vector<DrawnLine> expected{
      {{1, 1}, {6, 1}, 0x00FF00}, {{6, 1}, {6, 4}, 0x00FF00}, {{6, 4}, {1, 4}, 0x00FF00},
      {{1, 4}, {1, 2}, 0x00FF00},  // to the dropped last vertex; it stays drawn
      {{1, 4}, {1, 1}, 0x00FF00},  // closing
  };
  EXPECT_EQ(host.lines, expected);
  EXPECT_TRUE(state.Possibles.front().Divert) << "new junctions divert from the next retry on";
  EXPECT_EQ(host.progress, std::vector<TraceProgress>{TraceProgress::Walk()})
      << "a retry was owed (0 of 1 junctions), so no \"Done.\", then the closing test cleared it";
  EXPECT_EQ(host.Count("PumpEvents"), 1);
}

TEST_F(OutlineWalkTest, OpenLineClosesOnItsOnlyVertexAndSaysDone) {
  TraceGrid grid = GridFromAscii({"......", ".####.", "......"});
  TraceEdges(grid, state, host);
  EXPECT_EQ(host.lines, (std::vector<DrawnLine>{{{1, 1}, {4, 1}, host.lineColour}, {{1, 1}, {1, 1}, host.lineColour}}));
  EXPECT_EQ(host.progress, (std::vector<TraceProgress>{TraceProgress::Walk(), TraceProgress::Done()}));
}

TEST_F(OutlineWalkTest, WorkedStaircaseSetsTheShortStairBack) {
  TraceGrid grid = GridFromAscii({"...........", ".###.......", "....###....", ".......##..", "..........."});
  SnapshotHost snapshots(grid);
  TraceEdges(grid, state, snapshots);
  ASSERT_FALSE(snapshots.lines.empty());
  EXPECT_EQ(snapshots.lines.front().from, (Coord{1, 1}));
  EXPECT_EQ(snapshots.lines.front().to, (Coord{6, 2}));
  EXPECT_EQ(snapshots.snapshots.front(),
            (Drawing{"...........", "...........", "...........", ".......##..", "..........."}));
  EXPECT_EQ(state.TracePoints, (Outline{{1, 1}, {6, 2}, {7, 3}}));
}

TEST_F(OutlineWalkTest, StairCutByTheBorderSetsBackOnlyItsOwnPixels) {
  // Run of 4, then a stair that meets the right border (X = 6) after two
  // pixels. (0, 3) stands apart and must not change.
  TraceGrid grid = GridFromAscii({".......", ".####..", ".....##", "#......"});
  SnapshotHost snapshots(grid);
  TraceEdges(grid, state, snapshots);
  ASSERT_FALSE(snapshots.lines.empty());
  EXPECT_EQ(snapshots.lines.front().to, (Coord{4, 1}));
  EXPECT_EQ(snapshots.snapshots.front(), (Drawing{".......", ".......", ".....##", "#......"}));
  EXPECT_EQ(state.TracePoints, (Outline{{1, 1}, {4, 1}, {5, 2}}));
}

TEST_F(OutlineWalkTest, LonePixelBeforeTheOutlineIsDroppedAndTheOutlineClosesOnItsOwnStart) {
  TraceGrid grid = GridFromAscii({"......#.", "........", ".####...", ".#..#...", ".####...", "........"});
  TraceEdges(grid, state, host);
  EXPECT_FALSE(grid.GetSolid({6, 0}));
  EXPECT_EQ(state.TracePoints, (Outline{{1, 2}, {4, 2}, {4, 4}, {1, 4}}));
  EXPECT_FALSE(state.RetryPending) << "the walk ended on (1, 3), next to its first vertex (1, 2)";
}

TEST_F(OutlineWalkTest, OnlyLonePixelsLeaveNoMoreEdges) {
  TraceGrid grid = GridFromAscii({"#.....", "...#..", "......", ".#..#.", "......"});
  state.TracePoints = {{9, 9}};
  TraceEdges(grid, state, host);
  EXPECT_EQ(SolidsToAscii(grid), (Drawing{"......", "......", "......", "......", "......"}));
  EXPECT_TRUE(state.TracePoints.empty());
  EXPECT_FALSE(state.RetryPending);
  EXPECT_EQ(host.progress, std::vector<TraceProgress>{TraceProgress::NoneLeft()});
  EXPECT_EQ(host.events, std::vector<std::string>{"ReportProgress"}) << "no pump, nothing drawn";
}

TEST_F(OutlineWalkTest, RetryDivertsAtTheJunctionAndShowsTheAttempt) {
  TraceGrid grid = GridFromAscii({"........", ".######.", ".#....#.", ".#....#.", ".######.", "........"});
  state.Possibles = {Junction{{1, 1}, true}};
  state.RetryPending = true;
  state.AttemptIndex = 0;
  TraceEdges(grid, state, host);
  EXPECT_EQ(state.TracePoints, (Outline{{1, 1}, {1, 4}, {6, 4}, {6, 1}})) << "(2, 1) was cleared at the start";
  EXPECT_EQ(host.progress, std::vector<TraceProgress>{TraceProgress::Retry(2, 1)});
  EXPECT_TRUE(state.RetryPending) << "ended on (3, 1), two columns from its first vertex";
}

TEST(JunctionsTest, IsPossibleMatchesPositionAndDivert) {
  const JunctionList possibles{{{2, 3}, false}, {{4, 1}, true}};
  EXPECT_TRUE(IsPossible(possibles, {2, 3}, true));
  EXPECT_FALSE(IsPossible(possibles, {2, 3}, false));
  EXPECT_TRUE(IsPossible(possibles, {4, 1}, false));
  EXPECT_FALSE(IsPossible(possibles, {3, 2}, true));
}

TEST(JunctionsTest, RecordJunctionKeepsPositionsUniqueAndStopsAtTheLimit) {
  JunctionList possibles{{{2, 3}, false}};
  RecordJunction(possibles, {2, 3});
  EXPECT_EQ(possibles, (JunctionList{{{2, 3}, false}})) << "an existing entry is left as it is";
  for (int i = 0; possibles.size() < kMaxJunctions; ++i) RecordJunction(possibles, MakeCoord(i % 256, 100 + i / 256));
  RecordJunction(possibles, {5, 5});
  EXPECT_EQ(possibles.size(), kMaxJunctions);
}

}  // namespace
}  // namespace quorvel
