#pragma once
// The grid of pixel flags that the tracer works on.
//
// Glossary:
//   Solid     the pixel belongs to a shape still to be traced; after edge
//             resolution, the pixel lies on a rim.
//   Interior  edge resolution found the pixel's four neighbours Solid.
//   Grown     edge resolution made the pixel Solid; it was not in the mask.
//
// A cell at (X, Y) stands for the surface pixel at (X, Y): the grid covers
// exactly the working area and is never shifted to its corner. No operation
// checks a Coord against the area; callers keep every access inside it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "grid/Coord.h"
#include "grid/WorkingArea.h"

namespace quorvel {

struct PixelCell {
  bool Solid = false;
  bool Interior = false;
  bool Grown = false;
};

class TraceGrid {
 public:
  // Re-creates the grid and its saved copy for `area`; every flag of every
  // cell is False afterwards.
  void ResetGrids(const WorkingArea& area);

  const WorkingArea& Area() const { return area_; }

  PixelCell& Cell(Coord p) { return cells_[Index(p)]; }
  const PixelCell& Cell(Coord p) const { return cells_[Index(p)]; }

  bool GetSolid(Coord p) const { return cells_[Index(p)].Solid; }
  void SetSolid(Coord p, bool value) { cells_[Index(p)].Solid = value; }

  // True when p lies on the area's border on the side that `code` names;
  // only equality counts, and any code but 1 to 4 gives False.
  bool AtAreaEdge(Coord p, int16_t code) const;

  // The first Solid cell in row order, or (AreaRight, AreaBottom) when there
  // is none. A lone Solid cell at that corner cannot be told from none.
  Coord FindFirstSolid() const;

  // Saves every Solid flag of the area; RestoreSolids brings them back and
  // leaves Interior and Grown alone.
  void BackupSolids();
  void RestoreSolids();

  // Interior and Grown become False on every cell; Solid is not touched.
  void ClearCellFlags();

 private:
  std::size_t Index(Coord p) const {
    return static_cast<std::size_t>(p.Y - area_.AreaTop) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(p.X - area_.AreaLeft);
  }

  WorkingArea area_;
  int width_ = 0;
  std::vector<PixelCell> cells_;
  std::vector<bool> backup_;
};

}  // namespace quorvel
