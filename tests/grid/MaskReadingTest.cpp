/*
 * Tests how a surface becomes the trace grid's mask and how its edges are then resolved.
 * ReadBitmap works column by column. After each column it reports progress and pumps events, and
 * it reads the host's colour mode again, so a mode change takes effect part way through. It ends
 * with one Resolving step. ResolveEdges grows each masked cell to its right and partly downward,
 * and marks the inside of solid blocks Interior, leaving only rims. Results are compared as rows
 * of '#' and '.'.
 */
#include "grid/MaskReading.h"

#include <gtest/gtest.h>

#include "support/AsciiGrid.h"
#include "support/RecordingTraceHost.h"
#include "tracer/MaskPassHost.h"

namespace quorvel {
namespace {

using test::AsciiPicture;
using test::Drawing;
using test::GridFromAscii;
using test::RecordingTraceHost;
using test::SolidsToAscii;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0xFF0000;
constexpr Colour kBlack = 0x000000;

// The mask as reading left it, told from the resolved grid: growth only adds
// cells that were clear (Grown), and stripping only clears cells it marks
// Interior.
Drawing MaskOf(const TraceGrid& grid) {
  // SolidsToAscii only supplies rows of the right size; every cell in the area is overwritten
  // below.
  Drawing rows = SolidsToAscii(grid);
  const WorkingArea& area = grid.Area();
  for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
    for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
      const PixelCell& cell = grid.Cell(MakeCoord(x, y));
      // Mask cells are those that ended Solid or were stripped to Interior, minus any cell added
      // by growth.
      rows[y - area.AreaTop][x - area.AreaLeft] = !cell.Grown && (cell.Solid || cell.Interior) ? '#' : '.';
    }
  }
  return rows;
}

// A 3 x 2 bitmap on a white background. Loaded, the surface is 5 x 4 (the
// margin in the chosen colour) and the area reaches two further columns and
// rows, X 0..6 and Y 0..5, which lie outside the surface and read -1.
class MaskReadingTest : public testing::Test {
 protected:
  // The grids must be reset to the area before any reading.
  MaskReadingTest() { grid.ResetGrids(AreaForSurface(5, 4)); }

  void Read() { ReadBitmap(grid, surface, maskHost); }

  // The picture is 3 pixels wide and 2 high, and each letter names a colour. The margin lies to
  // its right and below it.
  const AsciiPicture picture{{"wrw", "rkw"}, {{'w', kWhite}, {'r', kRed}, {'k', kBlack}}};
  const SurfaceImage surface = picture.Surface(kWhite);
  TraceGrid grid;
  RecordingTraceHost host;
  MaskPassHost maskHost{host};
};

struct ModeCase {
  const char* name;
  bool transparentMode;
  Drawing mask;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class EachModeTest : public MaskReadingTest, public testing::WithParamInterface<ModeCase> {};

// Transparent mode makes every other colour and the outside Solid; solid
// mode only the chosen colour and the margin.
TEST_P(EachModeTest, MakesItsOwnPixelsSolid) {
  // Solid row 0 reads "#.###..": white at X 0 and 2 and the margin at X 3 and 4 are solid, while
  // red at X 1 and the outside at X 5 and 6 stay clear.
  host.transparentMode = GetParam().transparentMode;
  host.chosenColour = kWhite;
  Read();
  EXPECT_EQ(MaskOf(grid), GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EachModeTest,
    testing::Values(ModeCase{"Transparent", true, {".#...##", "##...##", ".....##", ".....##", "#######", "#######"}},
                    ModeCase{"Solid", false, {"#.###..", "..###..", "#####..", "#####..", ".......", "......."}}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

TEST_F(MaskReadingTest, ModeChangedBetweenColumnsAppliesFromTheNextColumn) {
  host.transparentMode = true;
  int columnsRead = 0;
  // The third pump comes after column 2, so columns 0 to 2 match transparent mode and columns 3 to
  // 6 match solid mode.
  host.onPump = [&] {
    if (++columnsRead == 3) host.transparentMode = false;  // a click on the mode label after column 2
  };
  Read();
  EXPECT_EQ(MaskOf(grid), (Drawing{
                              ".#.##..",
                              "##.##..",
                              "...##..",
                              "...##..",
                              "###....",
                              "###....",
                          }));
}

TEST_F(MaskReadingTest, ProgressAfterEachColumnThenResolving) {
  Read();
  // Area X 0..6 gives seven Reading steps, each carrying its column and the last column, then a
  // single Resolving.
  const std::vector<TraceProgress> expected{
      TraceProgress::Reading(0, 6), TraceProgress::Reading(1, 6), TraceProgress::Reading(2, 6),
      TraceProgress::Reading(3, 6), TraceProgress::Reading(4, 6), TraceProgress::Reading(5, 6),
      TraceProgress::Reading(6, 6), TraceProgress::Resolving(),
  };
  EXPECT_EQ(host.progress, expected);
  std::vector<std::string> events;
  // Each progress step is reported first, then followed by one event pump.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    events.push_back("ReportProgress");
    events.push_back("PumpEvents");
  }
  EXPECT_EQ(host.events, events) << "events run once per column and once before resolving";
}

TEST(ReadBitmapTest, ColumnsAreAbsoluteAndTheLastShowsHundred) {
  TraceGrid grid;
  // Columns 50 to 100 give 51 Reading steps plus Resolving, which makes 52. Progress names
  // absolute columns, so it starts at 50, not 0.
  grid.ResetGrids(WorkingArea{50, 0, 100, 0});
  RecordingTraceHost host;
  const AsciiPicture nothing{{}, {}};
  MaskPassHost maskHost(host);
  ReadBitmap(grid, nothing.Surface(kWhite), maskHost);
  ASSERT_EQ(host.progress.size(), 52u);
  EXPECT_EQ(host.progress.front(), TraceProgress::Reading(50, 100));
  EXPECT_EQ(host.progress.front().PercentRead(), 50);
  EXPECT_EQ(host.progress[7], TraceProgress::Reading(57, 100));
  EXPECT_EQ(host.progress[7].PercentRead(), 56) << "column 57, rounded down";
  EXPECT_EQ(host.progress[50], TraceProgress::Reading(100, 100));
  EXPECT_EQ(host.progress[50].PercentRead(), 100);
}

TEST(ReadBitmapTest, EmptyAreaShowsOnlyResolving) {
  TraceGrid grid;
  // Its right edge lies left of its left edge, so no column is read.
  grid.ResetGrids(WorkingArea{5, 5, 4, 4});
  RecordingTraceHost host;
  const AsciiPicture nothing{{}, {}};
  MaskPassHost maskHost(host);
  ReadBitmap(grid, nothing.Surface(kWhite), maskHost);
  EXPECT_EQ(host.progress, std::vector<TraceProgress>{TraceProgress::Resolving()});
  EXPECT_EQ(host.Count("PumpEvents"), 1);
}

// Edge resolution on a mask drawn straight into the grid.
struct ResolveCase {
  const char* name;
  Drawing mask;
  Drawing rims;
};

class ResolveEdgesTest : public testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveEdgesTest, LeavesTheRims) {
  // The mask is drawn straight into the grid from the '#' cells, without any reading step.
  TraceGrid grid = GridFromAscii(GetParam().mask);
  RecordingTraceHost host;
  MaskPassHost maskHost(host);
  ResolveEdges(grid, maskHost);
  EXPECT_EQ(SolidsToAscii(grid), GetParam().rims);
  EXPECT_EQ(host.progress, std::vector<TraceProgress>{TraceProgress::Resolving()});
  EXPECT_EQ(host.Count("PumpEvents"), 1);
}

// In the three-cell run at X 2..4, growth adds X 5 to the right but only X 3 and 4 below. Cells on
// the area's border grow nothing.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ResolveEdgesTest,
    testing::Values(
        ResolveCase{"SinglePixelAddsItsRightNeighbour",
                    {"......", "......", "..#...", "......", "......"},
                    {"......", "......", "..##..", "......", "......"}},
        ResolveCase{"HorizontalRunGrowsRightAndPartlyDown",
                    {".......", ".......", "..###..", ".......", "......."},
                    {".......", ".......", "..####.", "...##..", "......."}},
        ResolveCase{"VerticalRunGrowsRightOnly",
                    {"......", "......", "..#...", "..#...", "..#...", "......"},
                    {"......", "......", "..##..", "..##..", "..##..", "......"}},
        ResolveCase{"BlockLosesItsInside",
                    {".......", ".......", "..###..", "..###..", "..###..", ".......", "......."},
                    {".......", ".......", "..####.", "..#..#.", "..#..#.", "...##..", "......."}},
        ResolveCase{"WholeAreaKeepsOnlyItsBorderRing",
                    {"#####", "#####", "#####", "#####"},
                    {"#####", "#...#", "#...#", "#####"}},
        ResolveCase{"BorderCellsGrowNothing",
                    {"...#..", "......", "#.....", "......", ".....#"},
                    {"...#..", "......", "#.....", "......", ".....#"}}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return info.param.name; });

TEST(ResolveEdgesTest, BlockInsideIsMarkedInteriorAndGrownCellsAreMarked) {
  TraceGrid grid = GridFromAscii({".......", ".......", "..###..", "..###..", "..###..", ".......", "......."});
  RecordingTraceHost host;
  MaskPassHost maskHost(host);
  ResolveEdges(grid, maskHost);
  for (int y = 0; y <= 6; ++y) {
    for (int x = 0; x <= 6; ++x) {
      // The 3 x 3 block spans X and Y from 2 to 4, so only its 2 x 2 inside is Interior.
      const bool inside = x >= 3 && x <= 4 && y >= 3 && y <= 4;
      EXPECT_EQ(grid.Cell(MakeCoord(x, y)).Interior, inside) << x << "," << y;
    }
  }
  // These cells lie to the right of the block and below its two right columns: the cells growth
  // added.
  for (Coord grown : {Coord{5, 2}, Coord{5, 3}, Coord{5, 4}, Coord{3, 5}, Coord{4, 5}}) {
    EXPECT_TRUE(grid.Cell(grown).Grown) << grown.X << "," << grown.Y;
  }
  EXPECT_FALSE(grid.Cell({2, 5}).Grown) << "its left neighbour is not in the mask";
}

}  // namespace
}  // namespace quorvel
