#include "tracer/BoundaryRules.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace quorvel {

namespace {

// One neighbour: where it lies from the pixel, and the borders of the area
// (direction codes) that it lies beyond. kNoDirection marks an unused test.
struct Neighbour {
  Coord offset;
  int16_t beyond1;
  int16_t beyond2;
};

constexpr std::array<Neighbour, 8> kClockwiseFromUp{{
    {{0, -1}, kUp, kNoDirection},
    {{1, -1}, kUp, kRight},
    {{1, 0}, kRight, kNoDirection},
    {{1, 1}, kDown, kRight},
    {{0, 1}, kDown, kNoDirection},
    {{-1, 1}, kDown, kLeft},
    {{-1, 0}, kLeft, kNoDirection},
    {{-1, -1}, kUp, kLeft},
}};

bool Qualifies(const TraceGrid& grid, Coord p, const Neighbour& n) {
  if (grid.AtAreaEdge(p, n.beyond1) || grid.AtAreaEdge(p, n.beyond2)) return false;
  return grid.GetSolid(AddCoord(p, n.offset));
}

int UnitSign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Solid in the direction `code` from p, when p is not on that border.
bool SolidToward(const TraceGrid& grid, Coord p, int16_t code, Coord offset) {
  return !grid.AtAreaEdge(p, code) && grid.GetSolid(AddCoord(p, offset));
}

}  // namespace

Coord NextBoundaryPixel(const TraceGrid& grid, Coord p) {
  for (const Neighbour& n : kClockwiseFromUp) {
    if (Qualifies(grid, p, n)) return AddCoord(p, n.offset);
  }
  return p;
}

int16_t CountSolidNeighbours(const TraceGrid& grid, Coord p) {
  int16_t count = 0;
  for (const Neighbour& n : kClockwiseFromUp) {
    if (Qualifies(grid, p, n)) ++count;
  }
  return count;
}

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
