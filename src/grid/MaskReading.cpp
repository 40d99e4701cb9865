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

void SetSolidRun(PixelCell* cells, int from, int to, bool solid) {
  for (int x = from; x < to; ++x) cells[x].Solid = solid;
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
        cells[x].Solid = rule.IsMaskPixel(static_cast<Colour>(pixels[x] & 0xFFFFFFu));
      }
      SetSolidRun(cells, bitmapTo, surfaceTo, marginIsSolid);
    } else {
      SetSolidRun(cells, bitmapFrom, surfaceTo, marginIsSolid);
    }
    SetSolidRun(cells, surfaceTo, end, outsideIsSolid);
  }
}

bool OnAreaBorder(const WorkingArea& area, int x, int y) {
  return x == area.AreaLeft || x == area.AreaRight || y == area.AreaTop || y == area.AreaBottom;
}

void MarkGrown(PixelCell& cell) {
  cell.Solid = true;
  cell.Grown = true;
}

// The main pass for one Solid cell that is not on the border: growth first,
// then the interior test on the flags as growth left them. `up`, `here` and
// `down` are the rows Y - 1, Y and Y + 1, indexed by absolute X.
void GrowAndTestInterior(PixelCell* up, PixelCell* here, PixelCell* down, int x) {
  PixelCell& cell = here[x];
  PixelCell& left = here[x - 1];
  PixelCell& right = here[x + 1];
  PixelCell& below = down[x];
  if (!cell.Grown) {
    if (!below.Solid && left.Solid && !left.Grown) MarkGrown(below);
    if (!right.Solid) MarkGrown(right);
  }
  if (left.Solid && up[x].Solid && right.Solid && below.Solid) cell.Interior = true;
}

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
  const WorkingArea area = grid.Area();
  if (area.IsEmpty()) return;
  // Row pointers indexed by absolute X; the border rows are never read
  // through a neighbour, so only inner rows need theirs.
  std::vector<PixelCell*> rows(static_cast<std::size_t>(area.Height()));
  for (int y = area.AreaTop; y <= area.AreaBottom; ++y) rows[y - area.AreaTop] = grid.Row(y) - area.AreaLeft;
  const auto row = [&](int y) { return rows[static_cast<std::size_t>(y - area.AreaTop)]; };
  for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      PixelCell& cell = row(y)[x];
      if (!cell.Solid) continue;
      if (OnAreaBorder(area, x, y)) {
        cell.Interior = false;
        continue;
      }
      GrowAndTestInterior(row(y - 1), row(y), row(y + 1), x);
    }
  }
  for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
    PixelCell* cells = row(y);
    for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
      if (cells[x].Interior) cells[x].Solid = false;
    }
  }
}

}  // namespace quorvel
