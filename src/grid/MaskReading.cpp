#include "grid/MaskReading.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Columns are read in strips of this many, row by row, so that the picture
// and the grid are read along their scan lines.
constexpr int kStripColumns = 64;

// The colour rule as it stands when a strip (or its rest) is read.
struct ColourRule {
  bool transparentMode;
  Colour chosen;

  static ColourRule Of(const MaskHost& host) { return ColourRule{host.IsTransparentMode(), host.ChosenColour()}; }
  bool IsMaskPixel(Colour pixel) const { return transparentMode ? pixel != chosen : pixel == chosen; }
  friend bool operator!=(const ColourRule& a, const ColourRule& b) {
    return a.transparentMode != b.transparentMode || a.chosen != b.chosen;
  }
};

// Cells are written whole: Interior and Grown are cleared after the mask is
// read anyway, and a whole byte is cheaper to write than one flag of it.
PixelCell MaskCell(bool solid) { return PixelCell{solid, false, false}; }

void SetSolidRun(PixelCell* cells, int from, int to, bool solid) {
  for (int x = from; x < to; ++x) cells[x] = MaskCell(solid);
}

// Columns [left, right] of every row of the area, from the surface as
// loading leaves it: the bitmap, then its margin in the background colour,
// then kOutsideSurface beyond.
void ReadColumns(TraceGrid& grid, const SurfaceImage& surface, int left, int right, const ColourRule& rule) {
  const WorkingArea& area = grid.Area();
  const bool outsideIsSolid = rule.IsMaskPixel(kOutsideSurface);
  const bool marginIsSolid = rule.IsMaskPixel(surface.Background());
  const int end = right + 1;
  // Where the bitmap and the surface end along a row, clamped to the strip.
  const int bitmapFrom = std::clamp(0, left, end);
  const int bitmapTo = std::clamp(surface.BitmapWidth(), left, end);
  const int surfaceTo = std::clamp(surface.SurfaceWidth(), left, end);
  for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
    PixelCell* cells = grid.Row(y) - area.AreaLeft;  // indexed by absolute X
    if (y < 0 || y >= surface.SurfaceHeight()) {
      SetSolidRun(cells, left, end, outsideIsSolid);
      continue;
    }
    SetSolidRun(cells, left, bitmapFrom, outsideIsSolid);
    if (y < surface.BitmapHeight()) {
      const uint32_t* pixels = surface.BitmapRow(y);
      for (int x = bitmapFrom; x < bitmapTo; ++x) {
        cells[x] = MaskCell(rule.IsMaskPixel(static_cast<Colour>(pixels[x] & 0xFFFFFFu)));
      }
      SetSolidRun(cells, bitmapTo, surfaceTo, marginIsSolid);
    } else {
      SetSolidRun(cells, bitmapFrom, surfaceTo, marginIsSolid);
    }
    SetSolidRun(cells, surfaceTo, end, outsideIsSolid);
  }
}

// Edge resolution in row order. Visiting column by column reads the grid
// across its rows, one memory page per cell on a large picture; the same
// flags follow, row by row, from the mask alone, because every test of the
// column-by-column pass reads cells whose state is already settled:
//
// - R-growth: a clear cell becomes Solid and Grown when its left neighbour
//   is a mask cell off the border (nothing before that visit can make it
//   Solid: only the cell above it, visited later, grows down into it).
// - D-growth: a clear cell that R-growth left clear becomes Solid and Grown
//   when the cell above it is a mask cell off the border and that cell's
//   left neighbour is a mask cell.
// - Interior: a Solid cell off the border whose left, upper and lower
//   neighbours are Solid after growth, and whose right neighbour is Solid
//   without counting D-growth (that comes from the column to the right,
//   after the visit).
//
// A mask cell is one that is Solid and not Grown until stripping, so rows
// are grown in place; a row is stripped once the row below it has had its
// interior test, which still needs it unstripped.
class RowResolver {
 public:
  explicit RowResolver(TraceGrid& grid) : grid_(grid), area_(grid.Area()) {}

  void Run() {
    for (int y = area_.AreaTop; y <= area_.AreaBottom; ++y) {
      Grow(y);
      if (y - 1 >= area_.AreaTop) MarkInterior(y - 1);
      if (y - 2 >= area_.AreaTop) Strip(y - 2);
    }
    MarkInterior(area_.AreaBottom);
    if (area_.AreaBottom - 1 >= area_.AreaTop) Strip(area_.AreaBottom - 1);
    Strip(area_.AreaBottom);
  }

 private:
  static bool IsMask(const PixelCell& c) { return c.Solid && !c.Grown; }

  PixelCell* Row(int y) { return grid_.Row(y) - area_.AreaLeft; }  // indexed by absolute X
  bool InnerRow(int y) const { return y > area_.AreaTop && y < area_.AreaBottom; }

  // Whether cell x of `row` grows into its right neighbour.
  bool GrowsRight(const PixelCell* row, int x, bool innerRow) const {
    return innerRow && x > area_.AreaLeft && x < area_.AreaRight && IsMask(row[x]);
  }

  void Grow(int y) {
    PixelCell* row = Row(y);
    const PixelCell* above = y > area_.AreaTop ? Row(y - 1) : nullptr;
    const bool innerRow = InnerRow(y);
    const bool innerAbove = InnerRow(y - 1);
    // Growth never makes a mask cell, so the order within the row is free.
    for (int x = area_.AreaLeft; x <= area_.AreaRight; ++x) {
      PixelCell& cell = row[x];
      if (cell.Solid) continue;
      const bool right = x - 1 >= area_.AreaLeft && GrowsRight(row, x - 1, innerRow);
      const bool down = above != nullptr && x > area_.AreaLeft && GrowsRight(above, x, innerAbove) &&
                        IsMask(above[x - 1]);
      if (right || down) {
        cell.Solid = true;
        cell.Grown = true;
      }
    }
  }

  // Whether the cell is Solid without D-growth: it is in the mask, or was
  // grown by its left neighbour.
  bool SolidBeforeDownGrowth(const PixelCell* row, int x, bool innerRow) const {
    const PixelCell& c = row[x];
    return IsMask(c) || (c.Solid && x - 1 >= area_.AreaLeft && GrowsRight(row, x - 1, innerRow));
  }

  void MarkInterior(int y) {
    if (!InnerRow(y)) return;
    PixelCell* row = Row(y);
    const PixelCell* above = Row(y - 1);
    const PixelCell* below = Row(y + 1);
    for (int x = area_.AreaLeft + 1; x < area_.AreaRight; ++x) {
      PixelCell& cell = row[x];
      if (cell.Solid && row[x - 1].Solid && above[x].Solid && below[x].Solid &&
          SolidBeforeDownGrowth(row, x + 1, true)) {
        cell.Interior = true;
      }
    }
  }

  void Strip(int y) {
    PixelCell* row = Row(y);
    for (int x = area_.AreaLeft; x <= area_.AreaRight; ++x) {
      if (row[x].Interior) row[x].Solid = false;
    }
  }

  TraceGrid& grid_;
  const WorkingArea area_;
};

}  // namespace

std::string ReadingProgressText(int x, int areaRight) {
  const double percent = areaRight == 0 ? 100.0 : std::floor(static_cast<double>(x) / areaRight * 100.0);
  return "Reading Bitmap...  (" + std::to_string(static_cast<long>(percent)) + "% done)";
}

void ReadBitmap(TraceGrid& grid, const SurfaceImage& surface, MaskHost& host) {
  const WorkingArea area = grid.Area();
  // Loop counters are int: a bound of 32 767 must not wrap a 16-bit counter.
  for (int stripLeft = area.AreaLeft; stripLeft <= area.AreaRight; stripLeft += kStripColumns) {
    const int stripRight = std::min<int>(stripLeft + kStripColumns - 1, area.AreaRight);
    ColourRule rule = ColourRule::Of(host);
    ReadColumns(grid, surface, stripLeft, stripRight, rule);
    for (int x = stripLeft; x <= stripRight; ++x) {
      host.SetStatus(ReadingProgressText(x, area.AreaRight));
      host.PumpEvents();
      // A click while events ran may have changed the rule: it holds from
      // the next column on.
      const ColourRule now = ColourRule::Of(host);
      if (x < stripRight && now != rule) {
        rule = now;
        ReadColumns(grid, surface, x + 1, stripRight, rule);
      }
    }
  }
  grid.ClearCellFlags();
  ResolveEdges(grid, host);
}

void ResolveEdges(TraceGrid& grid, MaskHost& host) {
  host.SetStatus("Resolving Edges...");
  host.PumpEvents();
  if (!grid.Area().IsEmpty()) RowResolver(grid).Run();
}

}  // namespace quorvel
