#include "grid/TraceGrid.h"

namespace quorvel {

void TraceGrid::ResetGrids(const WorkingArea& area) {
  area_ = area;
  width_ = area.Width();
  const std::size_t count = static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height());
  cells_.assign(count, PixelCell{});
  backup_.assign(count, false);
}

bool TraceGrid::AtAreaEdge(Coord p, int16_t code) const {
  switch (code) {
    case kUp: return p.Y == area_.AreaTop;
    case kRight: return p.X == area_.AreaRight;
    case kDown: return p.Y == area_.AreaBottom;
    case kLeft: return p.X == area_.AreaLeft;
    default: return false;
  }
}

Coord TraceGrid::FindFirstSolid() const {
  const Coord none{area_.AreaRight, area_.AreaBottom};
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].Solid) {
      return MakeCoord(area_.AreaLeft + static_cast<int>(i % static_cast<std::size_t>(width_)),
                       area_.AreaTop + static_cast<int>(i / static_cast<std::size_t>(width_)));
    }
  }
  return none;
}

void TraceGrid::BackupSolids() {
  for (std::size_t i = 0; i < cells_.size(); ++i) backup_[i] = cells_[i].Solid;
}

void TraceGrid::RestoreSolids() {
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i].Solid = backup_[i];
}

void TraceGrid::ClearCellFlags() {
  for (PixelCell& cell : cells_) {
    cell.Interior = false;
    cell.Grown = false;
  }
}

}  // namespace quorvel
