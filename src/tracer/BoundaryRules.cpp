#include "tracer/BoundaryRules.h"

#include <cstdio>
#include <cstdlib>

namespace quorvel {

Coord NextBoundaryPixel(const TraceGrid& grid, Coord p) { return FirstNeighbour(p, QualifyingNeighbours(grid, p)); }

int16_t CountSolidNeighbours(const TraceGrid& grid, Coord p) { return NeighbourCount(QualifyingNeighbours(grid, p)); }

void StopOnDiagonalStep(Coord step) {
  std::fprintf(stderr, "SideProbe: diagonal step (%d, %d)\n", step.X, step.Y);
  std::abort();
}

}  // namespace quorvel
