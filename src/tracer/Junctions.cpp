#include "tracer/Junctions.h"

#include <algorithm>

namespace quorvel {

bool IsPossible(const JunctionList& possibles, Coord p, bool matchAny) {
  return std::any_of(possibles.begin(), possibles.end(), [&](const Junction& j) {
    return SameCoord(j.Position, p) && (matchAny || j.Divert);
  });
}

void RecordJunction(JunctionList& possibles, Coord p) {
  if (possibles.size() >= kMaxJunctions || IsPossible(possibles, p, true)) return;
  possibles.push_back(Junction{p, true});
}

void ClearPossibles(JunctionList& possibles) { possibles.clear(); }

void RotatePossibles(JunctionList& possibles, int16_t firstDiverted) {
  for (std::size_t i = 0; i < possibles.size(); ++i) {
    const long position = static_cast<long>(i) + 1;
    possibles[i].Divert = position >= firstDiverted;
  }
}

}  // namespace quorvel
