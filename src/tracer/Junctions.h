#pragma once
// The junctions met while tracing the current rim (the `Possibles`), in the
// order they were first met, and the small operations on them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "grid/Coord.h"
#include "tracer/Outline.h"

namespace quorvel {

using JunctionList = std::vector<Junction>;

// The most junctions one outline records. Each retry adds one to the
// 16-bit AttemptIndex, which ends one past the number of junctions, so the
// list stops growing at 32 766; junctions past it are walked like any other
// pixel and never diverted.
constexpr std::size_t kMaxJunctions = 32766;

// True when a junction is recorded at p and either matchAny is set or that
// junction diverts.
bool IsPossible(const JunctionList& possibles, Coord p, bool matchAny);

// Records a junction at p that diverts, unless one is recorded there already
// or the list is full.
void RecordJunction(JunctionList& possibles, Coord p);

void ClearPossibles(JunctionList& possibles);

// Entry i (1-based) diverts exactly when i >= firstDiverted; the entries
// keep their positions and order.
void RotatePossibles(JunctionList& possibles, int16_t firstDiverted);

}  // namespace quorvel
