#include "tracer/BoundaryRules.h"

#include <gtest/gtest.h>

#include <array>

#include "support/AsciiGrid.h"

namespace quorvel {
namespace {

using test::Drawing;
using test::GridFromAscii;

// The eight neighbours of (1, 1) in the order the rules take them.
constexpr std::array<Coord, 8> kAroundCentre{{{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}};

// Neighbour k (1-based) comes first whenever neighbours k to 8 are Solid:
// each row makes a different neighbour the earliest one in the order.
TEST(NextBoundaryPixelTest, TakesTheNeighboursClockwiseFromUp) {
  for (std::size_t first = 0; first < kAroundCentre.size(); ++first) {
    TraceGrid grid = GridFromAscii({"...", "...", "..."});
    for (std::size_t k = first; k < kAroundCentre.size(); ++k) grid.SetSolid(kAroundCentre[k], true);
    EXPECT_EQ(NextBoundaryPixel(grid, {1, 1}), kAroundCentre[first]) << "neighbour " << first + 1;
    EXPECT_EQ(CountSolidNeighbours(grid, {1, 1}), static_cast<int16_t>(8 - first));
  }
}

struct NeighbourCase {
  const char* name;
  Drawing grid;
  Coord p;
  Coord next;
  int16_t count;
};

class NeighbourRulesTest : public testing::TestWithParam<NeighbourCase> {};

TEST_P(NeighbourRulesTest, FirstQualifyingNeighbourAndCount) {
  const TraceGrid grid = GridFromAscii(GetParam().grid);
  EXPECT_EQ(NextBoundaryPixel(grid, GetParam().p), GetParam().next);
  EXPECT_EQ(CountSolidNeighbours(grid, GetParam().p), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NeighbourRulesTest,
    testing::Values(
        NeighbourCase{"UpBeforeRight", {".#.", ".##", "..."}, {1, 1}, {1, 0}, 2},
        NeighbourCase{"DownLeftBeforeLeft", {"...", "##.", "#.."}, {1, 1}, {0, 2}, 2},
        NeighbourCase{"UpLeftIsLast", {"#..", "...", "..."}, {1, 1}, {0, 0}, 1},
        NeighbourCase{"NoneWhileItselfSolid", {"...", ".#.", "..."}, {1, 1}, {1, 1}, 0},
        NeighbourCase{"NoneWhileItselfClear", {"...", "...", "..."}, {1, 1}, {1, 1}, 0},
        // On a border the neighbours beyond it are skipped; the whole area
        // is Solid, so only the tests decide.
        NeighbourCase{"TopBorder", {"###", "###", "###"}, {1, 0}, {2, 0}, 5},
        NeighbourCase{"TopRightCorner", {"###", "###", "###"}, {2, 0}, {2, 1}, 3},
        NeighbourCase{"RightBorder", {"###", "###", "###"}, {2, 1}, {2, 0}, 5},
        NeighbourCase{"BottomBorder", {"###", "###", "###"}, {1, 2}, {1, 1}, 5},
        NeighbourCase{"BottomLeftCorner", {"###", "###", "###"}, {0, 2}, {0, 1}, 3},
        NeighbourCase{"LeftBorder", {"###", "###", "###"}, {0, 1}, {0, 0}, 5}),
    [](const testing::TestParamInfo<NeighbourCase>& info) { return info.param.name; });

// Coordinates are 16-bit, so one step up from Y = -32768 lands on
// Y = 32767. In a grid over every row those cells exist: a rule that read
// beyond a border would find them Solid.
class WrappedRowsTest : public testing::Test {
 protected:
  static constexpr int16_t kTop = -32768;
  static constexpr int16_t kBottom = 32767;

  WrappedRowsTest() { grid.ResetGrids(WorkingArea{0, kTop, 2, kBottom}); }

  void SolidRow(int16_t y) {
    for (int16_t x = 0; x <= 2; ++x) grid.SetSolid({x, y}, true);
  }

  TraceGrid grid;
};

TEST_F(WrappedRowsTest, TopBorderNeverReadsTheRowAbove) {
  SolidRow(kBottom);  // where the row above the top wraps to
  const Coord p{1, kTop};
  EXPECT_EQ(NextBoundaryPixel(grid, p), p);
  EXPECT_EQ(CountSolidNeighbours(grid, p), 0);
  grid.SetSolid({0, kTop + 1}, true);
  EXPECT_EQ(NextBoundaryPixel(grid, p), (Coord{0, kTop + 1}));
  EXPECT_EQ(CountSolidNeighbours(grid, p), 1);
}

TEST_F(WrappedRowsTest, SideProbeOnTheBottomBorderNeverReadsTheRowBelow) {
  SolidRow(kTop);  // where the row below the bottom wraps to
  const Coord p{1, kBottom};
  EXPECT_EQ(SideProbe(grid, p, {1, 0}), (Coord{0, 0}));
  grid.SetSolid({1, kBottom - 1}, true);
  EXPECT_EQ(SideProbe(grid, p, {1, 0}), (Coord{0, -1}));
}

struct StepCase {
  const char* name;
  Coord from;
  Coord to;
  Coord step;
};

class StepDirectionTest : public testing::TestWithParam<StepCase> {};

TEST_P(StepDirectionTest, FoldsDiagonalsClockwiseBack) {
  EXPECT_EQ(StepDirection(GetParam().from, GetParam().to), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepDirectionTest,
    testing::Values(StepCase{"Same", {5, 5}, {5, 5}, {0, 0}}, StepCase{"Up", {5, 5}, {5, 4}, {0, -1}},
                    StepCase{"Right", {5, 5}, {6, 5}, {1, 0}}, StepCase{"Down", {5, 5}, {5, 6}, {0, 1}},
                    StepCase{"Left", {5, 5}, {4, 5}, {-1, 0}}, StepCase{"UpRightToUp", {5, 5}, {6, 4}, {0, -1}},
                    StepCase{"DownRightToRight", {5, 5}, {6, 6}, {1, 0}},
                    StepCase{"DownLeftToDown", {5, 5}, {4, 6}, {0, 1}},
                    StepCase{"UpLeftToLeft", {5, 5}, {4, 4}, {-1, 0}},
                    StepCase{"FarDiagonalReducedFirst", {0, 0}, {7, -3}, {0, -1}},
                    StepCase{"FarStraight", {0, 0}, {-9, 0}, {-1, 0}}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

struct ProbeCase {
  const char* name;
  Drawing grid;
  Coord p;
  Coord step;
  Coord side;
};

class SideProbeTest : public testing::TestWithParam<ProbeCase> {};

TEST_P(SideProbeTest, LooksAcrossTheStep) {
  EXPECT_EQ(SideProbe(GridFromAscii(GetParam().grid), GetParam().p, GetParam().step), GetParam().side);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SideProbeTest,
    testing::Values(ProbeCase{"RightwardBelowWins", {".#.", "...", ".#."}, {1, 1}, {1, 0}, {0, 1}},
                    ProbeCase{"LeftwardBelowWins", {".#.", "...", ".#."}, {1, 1}, {-1, 0}, {0, 1}},
                    ProbeCase{"HorizontalOnlyAbove", {".#.", "...", "..."}, {1, 1}, {1, 0}, {0, -1}},
                    ProbeCase{"DownwardLeftWins", {"...", "#.#", "..."}, {1, 1}, {0, 1}, {-1, 0}},
                    ProbeCase{"UpwardLeftWins", {"...", "#.#", "..."}, {1, 1}, {0, -1}, {-1, 0}},
                    ProbeCase{"VerticalOnlyRight", {"...", "..#", "..."}, {1, 1}, {0, 1}, {1, 0}},
                    ProbeCase{"NoStepLooksUpAndDown", {".#.", "#.#", "..."}, {1, 1}, {0, 0}, {0, -1}},
                    ProbeCase{"VerticalIgnoresAboveAndBelow", {".#.", "...", ".#."}, {1, 1}, {0, -1}, {0, 0}},
                    ProbeCase{"HorizontalIgnoresLeftAndRight", {"...", "#.#", "..."}, {1, 1}, {1, 0}, {0, 0}},
                    ProbeCase{"BottomBorderLooksOnlyUp", {"...", ".#.", "..."}, {1, 2}, {1, 0}, {0, -1}},
                    ProbeCase{"LeftBorderLooksOnlyRight", {"...", "##.", "..."}, {0, 1}, {0, 1}, {1, 0}}),
    [](const testing::TestParamInfo<ProbeCase>& info) { return info.param.name; });

TEST(SideProbeDeathTest, StopsOnADiagonalStep) {
  const TraceGrid grid = GridFromAscii({"...", "...", "..."});
  EXPECT_DEATH(SideProbe(grid, {1, 1}, {1, 1}), "diagonal");
}

// Up-right and up-left Solid, up clear: the rules pick up-right, fold the
// step to up, and from the pixel above the side probe prefers left, which
// leads to the up-left pixel.
TEST(BoundaryRulesTest, DiagonalChoiceFoldedThenProbedFromTheFoldedPixel) {
  const TraceGrid grid = GridFromAscii({"#.#", "...", "..."});
  const Coord p{1, 1};
  const Coord next = NextBoundaryPixel(grid, p);
  EXPECT_EQ(next, (Coord{2, 0}));
  const Coord step = StepDirection(p, next);
  EXPECT_EQ(step, (Coord{0, -1}));
  EXPECT_EQ(SideProbe(grid, AddCoord(p, step), step), (Coord{-1, 0}));
}

}  // namespace
}  // namespace quorvel
