#include "grid/MaskReading.h"

#include <cmath>

namespace quorvel {

namespace {

bool IsMaskPixel(Colour pixel, const MaskHost& host) {
  const bool transparentMode = host.IsTransparentMode();
  const Colour chosen = host.ChosenColour();
  return transparentMode ? pixel != chosen : pixel == chosen;
}

bool OnAreaBorder(const WorkingArea& area, int x, int y) {
  return x == area.AreaLeft || x == area.AreaRight || y == area.AreaTop || y == area.AreaBottom;
}

void MarkGrown(PixelCell& cell) {
  cell.Solid = true;
  cell.Grown = true;
}

// The main pass for one Solid cell that is not on the border: growth first,
// then the interior test on the flags as growth left them.
void GrowAndTestInterior(TraceGrid& grid, Coord c) {
  PixelCell& cell = grid.Cell(c);
  PixelCell& left = grid.Cell(StepLeft(c));
  PixelCell& up = grid.Cell(StepUp(c));
  PixelCell& right = grid.Cell(StepRight(c));
  PixelCell& down = grid.Cell(StepDown(c));
  if (!cell.Grown) {
    if (!down.Solid && left.Solid && !left.Grown) MarkGrown(down);
    if (!right.Solid) MarkGrown(right);
  }
  if (left.Solid && up.Solid && right.Solid && down.Solid) cell.Interior = true;
}

}  // namespace

std::string ReadingProgressText(int x, int areaRight) {
  const double percent = areaRight == 0 ? 100.0 : std::floor(static_cast<double>(x) / areaRight * 100.0);
  return "Reading Bitmap...  (" + std::to_string(static_cast<long>(percent)) + "% done)";
}

void ReadBitmap(TraceGrid& grid, const SurfacePixels& surface, MaskHost& host) {
  const WorkingArea area = grid.Area();
  // Loop counters are int: a bound of 32 767 must not wrap a 16-bit counter.
  for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      grid.SetSolid(MakeCoord(x, y), IsMaskPixel(surface.PixelColour(x, y), host));
    }
    host.SetStatus(ReadingProgressText(x, area.AreaRight));
    host.PumpEvents();
  }
  grid.ClearCellFlags();
  ResolveEdges(grid, host);
}

void ResolveEdges(TraceGrid& grid, MaskHost& host) {
  host.SetStatus("Resolving Edges...");
  host.PumpEvents();
  const WorkingArea area = grid.Area();
  for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      const Coord c = MakeCoord(x, y);
      PixelCell& cell = grid.Cell(c);
      if (!cell.Solid) continue;
      if (OnAreaBorder(area, x, y)) {
        cell.Interior = false;
        continue;
      }
      GrowAndTestInterior(grid, c);
    }
  }
  for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      PixelCell& cell = grid.Cell(MakeCoord(x, y));
      if (cell.Interior) cell.Solid = false;
    }
  }
}

}  // namespace quorvel
