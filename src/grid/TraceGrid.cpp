#include "grid/TraceGrid.h"

#include <cstring>

namespace quorvel {

void TraceGrid::ResetGrids(const WorkingArea& area) {
  area_ = area;
  width_ = static_cast<std::size_t>(area.Width());
  const std::size_t count = width_ * static_cast<std::size_t>(area.Height());
  // Fresh vectors: a smaller area must not keep the old one's memory.
  std::vector<PixelCell>(count, PixelCell{false, false, false}).swap(cells_);
  std::vector<uint32_t>().swap(changed_);
  searchFrom_ = 0;
  savedSearchFrom_ = 0;
  ++historyNumber_;
}

void TraceGrid::SkipClearCells() {
  // Eight cells at a time while none of them is Solid, then cell by cell.
  static const uint64_t kSolidInEveryByte = CellByte(PixelCell{true, false, false}) * 0x0101010101010101ull;
  const std::size_t count = cells_.size();
  for (uint64_t eight = 0; searchFrom_ + 8 <= count; searchFrom_ += 8) {
    std::memcpy(&eight, cells_.data() + searchFrom_, 8);
    if ((eight & kSolidInEveryByte) != 0) break;
  }
  while (searchFrom_ < count && !cells_[searchFrom_].Solid) ++searchFrom_;
}

Coord TraceGrid::FindFirstSolid() {
  SkipClearCells();
  if (searchFrom_ == cells_.size()) return Coord{area_.AreaRight, area_.AreaBottom};
  return MakeCoord(area_.AreaLeft + static_cast<int>(searchFrom_ % width_),
                   area_.AreaTop + static_cast<int>(searchFrom_ / width_));
}

void TraceGrid::BackupSolids() {
  // The search would pass these cells next anyway; done now, every restore
  // starts from the first Solid cell instead of rescanning up to it.
  SkipClearCells();
  changed_.clear();
  savedSearchFrom_ = searchFrom_;
  ++historyNumber_;
}

void TraceGrid::RestoreSolids() {
  for (auto i = changed_.rbegin(); i != changed_.rend(); ++i) cells_[*i].Solid = !cells_[*i].Solid;
  changed_.clear();
  searchFrom_ = savedSearchFrom_;
  ++historyNumber_;
}

void TraceGrid::RestoreSolidsTo(std::size_t count) {
  while (changed_.size() > count) {
    const std::size_t i = changed_.back();
    changed_.pop_back();
    cells_[i].Solid = !cells_[i].Solid;
    if (cells_[i].Solid) RewindSearchTo(i);
  }
  ++historyNumber_;
}

}  // namespace quorvel
