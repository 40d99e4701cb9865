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
//
// Cost: one byte per cell. The saved copy of the Solid flags is a record of
// the cells changed since it was taken, so saving and restoring cost what
// the walks changed, not the area; the search for the first Solid cell
// resumes from a cursor before which no cell is Solid.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "grid/Coord.h"
#include "grid/WorkingArea.h"

namespace quorvel {

struct PixelCell {
  bool Solid : 1;
  bool Interior : 1;
  bool Grown : 1;
};
static_assert(sizeof(PixelCell) == 1, "a cell packs its three flags into one byte");

// A cell as its byte, for passes that read or write eight cells at once.
inline uint8_t CellByte(PixelCell cell) {
  uint8_t byte = 0;
  std::memcpy(&byte, &cell, 1);
  return byte;
}

class TraceGrid {
 public:
  // Re-creates the grid for `area`; every flag of every cell is False
  // afterwards, and so is the saved copy.
  void ResetGrids(const WorkingArea& area);

  const WorkingArea& Area() const { return area_; }

  // Direct access to a cell, for preparing the grid. A Solid flag changed
  // through it is seen by FindFirstSolid but is not part of what
  // RestoreSolids brings back: between BackupSolids and RestoreSolids,
  // change Solid only with SetSolid.
  PixelCell& Cell(Coord p) {
    const std::size_t i = IndexOf(p);
    RewindSearchTo(i);
    return cells_[i];
  }
  const PixelCell& Cell(Coord p) const { return cells_[IndexOf(p)]; }

  // The cells of row y, from AreaLeft on, for passes that rewrite whole
  // rows; the same rule as for Cell applies.
  PixelCell* Row(int y) {
    const std::size_t i = RowStart(y);
    RewindSearchTo(i);
    return cells_.data() + i;
  }
  const PixelCell* Row(int y) const { return cells_.data() + RowStart(y); }

  bool GetSolid(Coord p) const { return cells_[IndexOf(p)].Solid; }
  void SetSolid(Coord p, bool value) {
    const std::size_t i = IndexOf(p);
    if (cells_[i].Solid == value) return;
    cells_[i].Solid = value;
    changed_.push_back(static_cast<uint32_t>(i));
    if (value) RewindSearchTo(i);
  }

  // The same for a cell given by its index, for walks that step along a row
  // or a column: the cell one step on lies StepOffset(step) further.
  std::size_t IndexOf(Coord p) const { return RowStart(p.Y) + static_cast<std::size_t>(p.X - area_.AreaLeft); }
  std::ptrdiff_t StepOffset(Coord step) const { return step.X + step.Y * RowStride(); }
  bool SolidAt(std::size_t i) const { return cells_[i].Solid; }
  // SetSolid(p, false) for the cell at index i.
  void ClearSolidAt(std::size_t i) {
    if (!cells_[i].Solid) return;
    cells_[i].Solid = false;
    changed_.push_back(static_cast<uint32_t>(i));
  }

  // True when p lies on the area's border on the side that `code` names;
  // only equality counts, and any code but 1 to 4 gives False.
  bool AtAreaEdge(Coord p, int16_t code) const {
    switch (code) {
      case kUp: return p.Y == area_.AreaTop;
      case kRight: return p.X == area_.AreaRight;
      case kDown: return p.Y == area_.AreaBottom;
      case kLeft: return p.X == area_.AreaLeft;
      default: return false;
    }
  }

  // How many cells lie between a cell and the one below it, for queries
  // that read a cell's neighbours through its address.
  std::ptrdiff_t RowStride() const { return static_cast<std::ptrdiff_t>(width_); }

  // The first Solid cell in row order, or (AreaRight, AreaBottom) when there
  // is none. A lone Solid cell at that corner cannot be told from none.
  Coord FindFirstSolid();

  // Saves every Solid flag of the area; RestoreSolids brings them back (as
  // often as asked) and leaves Interior and Grown alone.
  void BackupSolids();
  void RestoreSolids();

  // How many Solid flags SetSolid flipped since the copy was saved, and a
  // number that changes whenever changes are taken back or the saved copy
  // is replaced: while both stay the same, the grid is where a caller left
  // it (as far as SetSolid goes).
  std::size_t ChangeCount() const { return changed_.size(); }
  uint64_t HistoryNumber() const { return historyNumber_; }
  // Takes back the changes after the first `count`, newest first: the grid
  // is as it was when ChangeCount() was `count`. Needs count <= ChangeCount().
  void RestoreSolidsTo(std::size_t count);

 private:
  std::size_t RowStart(int y) const { return static_cast<std::size_t>(y - area_.AreaTop) * width_; }
  void RewindSearchTo(std::size_t i) {
    if (i < searchFrom_) searchFrom_ = i;
  }
  // Moves the cursor onto the first Solid cell, or to the end.
  void SkipClearCells();

  WorkingArea area_;
  std::size_t width_ = 0;
  std::vector<PixelCell> cells_;

  // No cell before searchFrom_ is Solid.
  std::size_t searchFrom_ = 0;

  // Since BackupSolids (or ResetGrids, which saves the all-False grid):
  // every cell whose Solid flag SetSolid flipped, in order, and the cursor
  // as it stood then.
  std::vector<uint32_t> changed_;
  std::size_t savedSearchFrom_ = 0;
  uint64_t historyNumber_ = 0;
};

}  // namespace quorvel
