#pragma once
// Polygons as the tracer builds them.

#include <vector>

#include "grid/Coord.h"

namespace quorvel {

// Vertices in walking order, each a whole pixel position.
using Outline = std::vector<Coord>;

// A junction met while tracing the current rim. When Divert is set, a walk
// that reaches it clears the neighbour it would choose, so that it leaves
// by another branch.
struct Junction {
  Coord Position;
  bool Divert = true;

  friend bool operator==(const Junction& a, const Junction& b) {
    return a.Position == b.Position && a.Divert == b.Divert;
  }
};

}  // namespace quorvel
