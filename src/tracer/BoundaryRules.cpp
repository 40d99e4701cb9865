#include "tracer/BoundaryRules.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace quorvel {

namespace {

// The neighbours clockwise from up: their offsets, by the bit that stands
// for each in QualifyingNeighbours.
constexpr std::array<Coord, 8> kClockwiseFromUp{{
    {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1},
}};

int UnitSign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Solid in the direction `code` from p, when p is not on that border.
bool SolidToward(const TraceGrid& grid, Coord p, int16_t code, Coord offset) {
  return !grid.AtAreaEdge(p, code) && grid.GetSolid(AddCoord(p, offset));
}

}  // namespace

// A neighbour beyond a border of the area is not read at all; the others are
// read through p's address, one row stride up or down. Most pixels lie on no
// border, and for them all eight are read without a test.
unsigned QualifyingNeighbours(const TraceGrid& grid, Coord p) {
  const WorkingArea& area = grid.Area();
  const PixelCell* c = &grid.Cell(p);
  const std::ptrdiff_t row = grid.RowStride();
  if (p.X > area.AreaLeft && p.X < area.AreaRight && p.Y > area.AreaTop && p.Y < area.AreaBottom) {
    return unsigned{c[-row].Solid} | unsigned{c[-row + 1].Solid} << 1 | unsigned{c[1].Solid} << 2 |
           unsigned{c[row + 1].Solid} << 3 | unsigned{c[row].Solid} << 4 | unsigned{c[row - 1].Solid} << 5 |
           unsigned{c[-1].Solid} << 6 | unsigned{c[-row - 1].Solid} << 7;
  }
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

Coord FirstNeighbour(Coord p, unsigned neighbours) {
  if (neighbours == 0) return p;
  return AddCoord(p, kClockwiseFromUp[static_cast<std::size_t>(__builtin_ctz(neighbours))]);
}

int16_t NeighbourCount(unsigned neighbours) {
  return static_cast<int16_t>(__builtin_popcount(neighbours & 0xFFu));
}

Coord NextBoundaryPixel(const TraceGrid& grid, Coord p) { return FirstNeighbour(p, QualifyingNeighbours(grid, p)); }

int16_t CountSolidNeighbours(const TraceGrid& grid, Coord p) { return NeighbourCount(QualifyingNeighbours(grid, p)); }

Coord StepDirection(Coord from, Coord to) {
  const int dx = UnitSign(to.X - from.X);
  const int dy = UnitSign(to.Y - from.Y);
  if (dx == 0 || dy == 0) return MakeCoord(dx, dy);
  if (dy < 0) return dx > 0 ? MakeCoord(0, -1) : MakeCoord(-1, 0);  // up-right: up; up-left: left
  return dx > 0 ? MakeCoord(1, 0) : MakeCoord(0, 1);                  // down-right: right; down-left: down
}

Coord SideProbe(const TraceGrid& grid, Coord p, Coord step) {
  Coord side{0, 0};
  if (step.Y == 0) {
    if (SolidToward(grid, p, kUp, {0, -1})) side = {0, -1};
    if (SolidToward(grid, p, kDown, {0, 1})) side = {0, 1};
  } else if (step.X == 0) {
    if (SolidToward(grid, p, kRight, {1, 0})) side = {1, 0};
    if (SolidToward(grid, p, kLeft, {-1, 0})) side = {-1, 0};
  } else {
    std::fprintf(stderr, "SideProbe: diagonal step (%d, %d)\n", step.X, step.Y);
    std::abort();
  }
  return side;
}

}  // namespace quorvel
