#include "tracer/Junctions.h"

#include <algorithm>

namespace quorvel {

JunctionList::JunctionList(std::initializer_list<Junction> entries) {
  for (const Junction& entry : entries) push_back(entry);
}

void JunctionList::Rehash(std::size_t slots) {
  slots_.assign(slots, 0);  // a power of two: the mask in SlotOf relies on it
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::size_t slot = SlotOf(entries_[i].Position);
    if (slots_[slot] == 0) slots_[slot] = static_cast<uint32_t>(i + 1);
  }
}

void JunctionList::push_back(const Junction& entry) {
  entries_.push_back(entry);
  // At most half the slots in use keeps the probes short.
  if (2 * entries_.size() > slots_.size()) {
    Rehash(std::max(kFirstSlots, 2 * slots_.size()));
    return;
  }
  const std::size_t slot = SlotOf(entry.Position);
  if (slots_[slot] == 0) slots_[slot] = static_cast<uint32_t>(entries_.size());
}

void JunctionList::clear() {
  entries_.clear();
  // The table shrinks back, so that the next clear costs no more than the
  // entries the next outline adds.
  slots_.assign(std::min(slots_.size(), kFirstSlots), 0);
}

void RecordJunction(JunctionList& possibles, Coord p) {
  if (possibles.size() >= kMaxJunctions || IsPossible(possibles, p, true)) return;
  possibles.push_back(Junction{p, true});
}

void ClearPossibles(JunctionList& possibles) { possibles.clear(); }

void RotatePossibles(JunctionList& possibles, int16_t firstDiverted) {
  for (std::size_t i = 0; i < possibles.size(); ++i) {
    const long position = static_cast<long>(i) + 1;
    possibles.SetDivert(i, position >= firstDiverted);
  }
}

}  // namespace quorvel
