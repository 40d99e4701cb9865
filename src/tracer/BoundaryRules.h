#pragma once
// The rules for moving along a rim, as small queries on the grid's Solid
// flags. None changes the grid, and none reads a cell outside the working
// area: a neighbour is looked at only when the pixel is on no border that
// the neighbour lies beyond.
//
// The neighbourhood of a pixel is always taken clockwise from straight up:
// up, up-right, right, down-right, down, down-left, left, up-left. A
// neighbour *qualifies* when it is inside the area and Solid. The pixel's
// own Solid flag plays no part.

#include <array>
#include <cstddef>
#include <cstdint>

#include "grid/Coord.h"
#include "grid/TraceGrid.h"

namespace quorvel {

// QualifyingNeighbours for a pixel on a border of the area.
unsigned QualifyingNeighboursOnBorder(const TraceGrid& grid, Coord p);

// Reports a diagonal step given to SideProbe and stops the program.
[[noreturn]] void StopOnDiagonalStep(Coord step);

// Which of p's neighbours qualify: bit k stands for neighbour k of the
// clockwise order (bit 0 up, bit 7 up-left). One read of the neighbourhood
// answers NextBoundaryPixel, CountSolidNeighbours and the step towards it.
// A neighbour beyond a border of the area is not read at all; the others are
// read through p's address, one row stride up or down. Most pixels lie on no
// border, and for them all eight are read without a test.
// (Inline, as most queries here: the walk asks them at every vertex, and a
// call would pass its coordinates through memory.)
inline unsigned QualifyingNeighbours(const TraceGrid& grid, Coord p) {
  const WorkingArea& area = grid.Area();
  const PixelCell* c = &grid.Cell(p);
  const std::ptrdiff_t row = grid.RowStride();
  if (p.X > area.AreaLeft && p.X < area.AreaRight && p.Y > area.AreaTop && p.Y < area.AreaBottom) {
    return unsigned{c[-row].Solid} | unsigned{c[-row + 1].Solid} << 1 | unsigned{c[1].Solid} << 2 |
           unsigned{c[row + 1].Solid} << 3 | unsigned{c[row].Solid} << 4 | unsigned{c[row - 1].Solid} << 5 |
           unsigned{c[-1].Solid} << 6 | unsigned{c[-row - 1].Solid} << 7;
  }
  return QualifyingNeighboursOnBorder(grid, p);
}

// The neighbours' offsets in the clockwise order.
constexpr std::array<Coord, 8> kClockwiseFromUp{{
    {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1},
}};

// The first neighbour of p named in `neighbours`; p itself when none is.
inline Coord FirstNeighbour(Coord p, unsigned neighbours) {
  if (neighbours == 0) return p;
  return AddCoord(p, kClockwiseFromUp[static_cast<std::size_t>(__builtin_ctz(neighbours))]);
}

// How many neighbours `neighbours` names: its eight bits counted in pairs,
// nibbles, then the byte.
inline int16_t NeighbourCount(unsigned neighbours) {
  unsigned bits = neighbours & 0xFFu;
  bits = bits - ((bits >> 1) & 0x55u);
  bits = (bits & 0x33u) + ((bits >> 2) & 0x33u);
  return static_cast<int16_t>((bits + (bits >> 4)) & 0x0Fu);
}

// The first qualifying neighbour of p in the clockwise order; p itself when
// none qualifies, which the walk takes as the end of the way.
Coord NextBoundaryPixel(const TraceGrid& grid, Coord p);

// How many of p's eight neighbours qualify, 0 to 8.
int16_t CountSolidNeighbours(const TraceGrid& grid, Coord p);

// The straight unit step from `from` towards `to`, or (0, 0) when they are
// the same. Components further than one away count as one; a diagonal is
// folded onto the straight direction before it clockwise (up-right to up,
// down-right to right, down-left to down, up-left to left), so the result
// is never diagonal.
inline Coord StepDirection(Coord from, Coord to) {
  const int dx = (to.X > from.X) - (to.X < from.X);
  const int dy = (to.Y > from.Y) - (to.Y < from.Y);
  if (dx == 0 || dy == 0) return MakeCoord(dx, dy);
  if (dy < 0) return dx > 0 ? MakeCoord(0, -1) : MakeCoord(-1, 0);  // up-right: up; up-left: left
  return dx > 0 ? MakeCoord(1, 0) : MakeCoord(0, 1);                  // down-right: right; down-left: down
}

// On which side of a straight run the rim goes on: the unit step across
// `step` towards a Solid neighbour of p, or (0, 0). For a horizontal step,
// or (0, 0), it looks up then down, and down wins; for a vertical step
// right then left, and left wins. p is the pixel that stopped the run.
// A diagonal step is a caller's fault: the program stops.
inline Coord SideProbe(const TraceGrid& grid, Coord p, Coord step) {
  Coord side{0, 0};
  if (step.Y == 0) {
    if (!grid.AtAreaEdge(p, kUp) && grid.GetSolid(StepUp(p))) side = {0, -1};
    if (!grid.AtAreaEdge(p, kDown) && grid.GetSolid(StepDown(p))) side = {0, 1};
  } else if (step.X == 0) {
    if (!grid.AtAreaEdge(p, kRight) && grid.GetSolid(StepRight(p))) side = {1, 0};
    if (!grid.AtAreaEdge(p, kLeft) && grid.GetSolid(StepLeft(p))) side = {-1, 0};
  } else {
    StopOnDiagonalStep(step);
  }
  return side;
}

}  // namespace quorvel
