/*
 * Out-of-line parts of the rim queries: the neighbour read for pixels on a border of the area, the
 * neighbour query and the count built on that one read, and the stop for a diagonal step.
 */
#include "tracer/BoundaryRules.h"

#include <cstdio>
#include <cstdlib>

namespace quorvel {

unsigned QualifyingNeighboursOnBorder(const TraceGrid& grid, Coord p) {
  const PixelCell* c = &grid.Cell(p);
  const std::ptrdiff_t row = grid.RowStride();
  // Each flag is true when the neighbour on that side lies inside the area; a diagonal neighbour
  // is read only when both of its sides hold.
  const bool up = !grid.AtAreaEdge(p, kUp);
  const bool right = !grid.AtAreaEdge(p, kRight);
  const bool down = !grid.AtAreaEdge(p, kDown);
  const bool left = !grid.AtAreaEdge(p, kLeft);
  unsigned bits = 0;
  if (up) {
    if (c[-row].Solid) bits |= 1u << 0;
    if (right && c[-row + 1].Solid) bits |= 1u << 1;
    if (left && c[-row - 1].Solid) bits |= 1u << 7;
  }
  if (right && c[1].Solid) bits |= 1u << 2;
  if (down) {
    if (right && c[row + 1].Solid) bits |= 1u << 3;
    if (c[row].Solid) bits |= 1u << 4;
    if (left && c[row - 1].Solid) bits |= 1u << 5;
  }
  if (left && c[-1].Solid) bits |= 1u << 6;
  return bits;
}

// When no neighbour qualifies the mask is 0, and FirstNeighbour returns p.
Coord NextBoundaryPixel(const TraceGrid& grid, Coord p) { return FirstNeighbour(p, QualifyingNeighbours(grid, p)); }

int16_t CountSolidNeighbours(const TraceGrid& grid, Coord p) { return NeighbourCount(QualifyingNeighbours(grid, p)); }

void StopOnDiagonalStep(Coord step) {
  std::fprintf(stderr, "SideProbe: diagonal step (%d, %d)\n", step.X, step.Y);
  std::abort();
}

}  // namespace quorvel
