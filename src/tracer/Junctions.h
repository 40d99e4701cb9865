#pragma once
// The junctions met while tracing the current rim (the `Possibles`), in the
// order they were first met, and the small operations on them.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "grid/Coord.h"
#include "tracer/Outline.h"

namespace quorvel {

// The most junctions one outline records. Each retry adds one to the
// 16-bit AttemptIndex, which ends one past the number of junctions, so the
// list stops growing at 32 766; junctions past it are walked like any other
// pixel and never diverted.
constexpr std::size_t kMaxJunctions = 32766;

// The entries in the order they were appended, with an index from position
// to entry (an open-addressing hash table), so that the walk finds a
// junction without scanning the list at every vertex, and clearing costs
// what the last outline added. Positions are unique (RecordJunction sees to
// it); appending a position again keeps the index on its first entry.
class JunctionList {
 public:
  using const_iterator = std::vector<Junction>::const_iterator;

  JunctionList() = default;
  JunctionList(std::initializer_list<Junction> entries);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const Junction& operator[](std::size_t i) const { return entries_[i]; }
  const Junction& front() const { return entries_.front(); }
  const std::vector<Junction>& Entries() const { return entries_; }

  // The entry at p, or nullptr. (Inline: the walk asks at every vertex.)
  const Junction* Find(Coord p) const {
    if (entries_.empty()) return nullptr;
    const uint32_t held = slots_[SlotOf(p)];
    return held == 0 ? nullptr : &entries_[held - 1];
  }

  void push_back(const Junction& entry);
  void SetDivert(std::size_t i, bool divert) { entries_[i].Divert = divert; }
  void clear();

  friend bool operator==(const JunctionList& a, const JunctionList& b) { return a.entries_ == b.entries_; }

 private:
  static constexpr std::size_t kFirstSlots = 16;  // a power of two

  // The slot that holds p's entry, or the empty slot where it would go.
  std::size_t SlotOf(Coord p) const {
    const uint64_t key = static_cast<uint64_t>(static_cast<uint16_t>(p.X)) << 16 | static_cast<uint16_t>(p.Y);
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & mask;
    while (slots_[slot] != 0 && entries_[slots_[slot] - 1].Position != p) slot = (slot + 1) & mask;
    return slot;
  }
  void Rehash(std::size_t slots);

  std::vector<Junction> entries_;
  std::vector<uint32_t> slots_;  // entry index + 1; 0 is empty
};

// True when a junction is recorded at p and either matchAny is set or that
// junction diverts.
inline bool IsPossible(const JunctionList& possibles, Coord p, bool matchAny) {
  const Junction* junction = possibles.Find(p);
  return junction != nullptr && (matchAny || junction->Divert);
}

// Records a junction at p that diverts, unless one is recorded there already
// or the list is full.
void RecordJunction(JunctionList& possibles, Coord p);

void ClearPossibles(JunctionList& possibles);

// Entry i (1-based) diverts exactly when i >= firstDiverted; the entries
// keep their positions and order.
void RotatePossibles(JunctionList& possibles, int16_t firstDiverted);

}  // namespace quorvel
