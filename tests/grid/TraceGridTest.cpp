/*
 * Checks TraceGrid's cell grid over an inclusive working area: which coordinates count as lying on
 * a named edge, the row-by-row search for the first solid cell, saving and restoring the Solid
 * flags, and the size of the area built for a surface. Every grid comes from GridOver, so
 * ResetGrids has sized the cells before any test reads or writes them.
 */
#include <gtest/gtest.h>

#include "grid/TraceGrid.h"

namespace quorvel {
namespace {

// Bounds are inclusive, so GridOver(0, 0, 3, 3) gives a 4 x 4 grid of cells.
TraceGrid GridOver(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  TraceGrid grid;
  grid.ResetGrids(WorkingArea{left, top, right, bottom});
  return grid;
}

TEST(AtAreaEdgeTest, OnlyEqualityOnTheNamedSide) {
  const TraceGrid grid = GridOver(2, 3, 10, 12);
  EXPECT_TRUE(grid.AtAreaEdge({2, 7}, kLeft));
  EXPECT_TRUE(grid.AtAreaEdge({5, 3}, kUp));
  EXPECT_TRUE(grid.AtAreaEdge({10, 3}, kRight));
  EXPECT_TRUE(grid.AtAreaEdge({10, 99}, kRight)) << "any Y on the right border";
  EXPECT_TRUE(grid.AtAreaEdge({4, 12}, kDown));
  EXPECT_FALSE(grid.AtAreaEdge({11, 5}, kRight)) << "beyond the border is not on it";
  EXPECT_FALSE(grid.AtAreaEdge({5, 5}, kRight));
  // A code that names none of the four sides gives false, even at (2, 3), which is both the left
  // and the top corner.
  for (int16_t code : {0, 5, -1}) {
    EXPECT_FALSE(grid.AtAreaEdge({2, 3}, code)) << "code " << code << " at a corner";
  }
}

// The scan goes through row 3 before row 4, so (5, 3) is found ahead of (2, 4) even though 2 is
// less than 5.
TEST(FindFirstSolidTest, RowsComeBeforeColumns) {
  TraceGrid grid = GridOver(0, 0, 9, 9);
  grid.SetSolid({5, 3}, true);
  grid.SetSolid({2, 4}, true);
  EXPECT_EQ(grid.FindFirstSolid(), (Coord{5, 3}));
}

// With nothing solid, the answer is the bottom-right cell (8, 6), so a caller cannot tell "none"
// from a solid corner without reading that cell.
TEST(FindFirstSolidTest, NoneAndTheCornerCellGiveTheSameAnswer) {
  TraceGrid grid = GridOver(1, 2, 8, 6);
  EXPECT_EQ(grid.FindFirstSolid(), (Coord{8, 6}));
  grid.SetSolid({8, 6}, true);
  EXPECT_EQ(grid.FindFirstSolid(), (Coord{8, 6}));
}

// Only Solid is saved: Grown stays as it was, and Interior keeps the value set after the backup.
TEST(TraceGridTest, RestoreBringsBackSolidAndLeavesTheOtherFlags) {
  TraceGrid grid = GridOver(0, 0, 4, 4);
  grid.SetSolid({1, 1}, true);
  grid.Cell({1, 1}).Grown = true;
  grid.Cell({2, 2}).Interior = true;
  grid.BackupSolids();
  grid.SetSolid({1, 1}, false);
  grid.SetSolid({3, 3}, true);
  grid.Cell({2, 2}).Interior = false;
  grid.RestoreSolids();
  EXPECT_TRUE(grid.GetSolid({1, 1}));
  EXPECT_FALSE(grid.GetSolid({3, 3}));
  EXPECT_TRUE(grid.Cell({1, 1}).Grown);
  EXPECT_FALSE(grid.Cell({2, 2}).Interior) << "Interior is not saved or restored";
}

TEST(TraceGridTest, ResetClearsEverythingIncludingTheSavedCopy) {
  TraceGrid grid = GridOver(0, 0, 3, 3);
  grid.Cell({2, 2}) = PixelCell{true, true, true};
  grid.BackupSolids();
  // ResetGrids also throws away the saved copy, so the restore that follows brings back all-false
  // cells.
  grid.ResetGrids(WorkingArea{0, 0, 3, 3});
  grid.RestoreSolids();
  for (int16_t y = 0; y <= 3; ++y) {
    for (int16_t x = 0; x <= 3; ++x) {
      const PixelCell& c = grid.Cell({x, y});
      EXPECT_FALSE(c.Solid || c.Interior || c.Grown) << x << "," << y;
    }
  }
}

// Surface columns 0..101 plus two more give right = 103, and the width counts both ends: 103 - 0 +
// 1 = 104.
TEST(TraceGridTest, AreaForABitmapReachesTwoBeyondItsMargin) {
  // A 100 x 50 bitmap sits on a 102 x 52 surface.
  const WorkingArea area = AreaForSurface(102, 52);
  EXPECT_EQ(area, (WorkingArea{0, 0, 103, 53}));
  EXPECT_EQ(area.Width(), 104);
  EXPECT_EQ(area.Height(), 54);
}

TEST(TraceGridTest, EmptyAreaGivesEmptyPassesAndTheNoneAnswer) {
  // Left 5 is greater than right 4, so the area is empty; backup and restore do nothing, and the
  // search still answers with (right, bottom).
  TraceGrid grid = GridOver(5, 0, 4, 3);
  EXPECT_TRUE(grid.Area().IsEmpty());
  grid.BackupSolids();
  grid.RestoreSolids();
  EXPECT_EQ(grid.FindFirstSolid(), (Coord{4, 3}));
}

}  // namespace
}  // namespace quorvel
