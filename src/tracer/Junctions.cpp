#include "tracer/Junctions.h"

namespace quorvel {

JunctionList::JunctionList(std::initializer_list<Junction> entries) {
  for (const Junction& entry : entries) push_back(entry);
}

const Junction* JunctionList::Find(Coord p) const {
  const auto found = index_.find(Key(p));
  return found == index_.end() ? nullptr : &entries_[found->second];
}

void JunctionList::push_back(const Junction& entry) {
  index_.emplace(Key(entry.Position), entries_.size());
  entries_.push_back(entry);
}

void JunctionList::clear() {
  entries_.clear();
  // A fresh index: clearing would keep (and walk) every bucket that the
  // largest outline so far needed, once per outline.
  std::unordered_map<uint32_t, std::size_t>().swap(index_);
}

bool IsPossible(const JunctionList& possibles, Coord p, bool matchAny) {
  const Junction* junction = possibles.Find(p);
  return junction != nullptr && (matchAny || junction->Divert);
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
