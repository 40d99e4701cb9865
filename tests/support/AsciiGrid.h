#pragma once
// Grids and pictures written as small ASCII drawings, so that a test shows
// its case: in a grid '#' is a Solid cell and any other character a clear
// one; row r of the drawing is Y = top + r, column c is X = left + c.

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "grid/Surface.h"
#include "grid/TraceGrid.h"

namespace quorvel {

// Lets test failures show positions as (X, Y).
inline void PrintTo(Coord c, std::ostream* out) { *out << "(" << c.X << ", " << c.Y << ")"; }

}  // namespace quorvel

namespace quorvel::test {

using Drawing = std::vector<std::string>;

// Sets the Solid flag of every drawn cell (and clears it on the others);
// the drawing must lie inside the grid's area.
inline void PaintSolids(TraceGrid& grid, const Drawing& rows, int left = 0, int top = 0) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      grid.SetSolid(MakeCoord(left + static_cast<int>(c), top + static_cast<int>(r)), rows[r][c] == '#');
    }
  }
}

// The area that is exactly the drawing, with its top-left cell at (0, 0).
inline WorkingArea AreaOfDrawing(const Drawing& rows) {
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  return WorkingArea{0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(rows.size() - 1)};
}

// A grid whose area is exactly the drawing.
inline TraceGrid GridFromAscii(const Drawing& rows) {
  TraceGrid grid;
  grid.ResetGrids(AreaOfDrawing(rows));
  PaintSolids(grid, rows);
  return grid;
}

// The Solid flags of the whole area, '#' and '.', of the grid or of any
// grid with the same Area() and GetSolid().
template <typename Grid>
Drawing SolidsToAscii(const Grid& grid) {
  const WorkingArea& area = grid.Area();
  Drawing rows;
  for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
    std::string row;
    for (int x = area.AreaLeft; x <= area.AreaRight; ++x) row += grid.GetSolid(MakeCoord(x, y)) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// A bitmap drawn with one character per pixel, each character standing for
// the colour `palette` gives it; Surface() shows it as loading does, with
// the two-pixel margin in `background` and -1 beyond.
class AsciiPicture {
 public:
  AsciiPicture(const Drawing& rows, const std::map<char, Colour>& palette)
      : width_(rows.empty() ? 0 : static_cast<int>(rows.front().size())), height_(static_cast<int>(rows.size())) {
    for (const std::string& row : rows) {
      for (char ch : row) pixels_.push_back(static_cast<uint32_t>(palette.at(ch)));
    }
  }

  SurfaceImage Surface(Colour background) const {
    SurfaceImage surface(pixels_.data(), width_, height_, width_);
    surface.SetBackground(background);
    return surface;
  }

 private:
  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

}  // namespace quorvel::test
