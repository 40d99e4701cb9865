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

#include <cstdint>

#include "grid/Coord.h"
#include "grid/TraceGrid.h"

namespace quorvel {

// Which of p's neighbours qualify: bit k stands for neighbour k of the
// clockwise order (bit 0 up, bit 7 up-left). One read of the neighbourhood
// answers NextBoundaryPixel, CountSolidNeighbours and the step towards it.
unsigned QualifyingNeighbours(const TraceGrid& grid, Coord p);

// The first neighbour of p named in `neighbours`; p itself when none is.
Coord FirstNeighbour(Coord p, unsigned neighbours);

// How many neighbours `neighbours` names.
int16_t NeighbourCount(unsigned neighbours);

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
Coord StepDirection(Coord from, Coord to);

// On which side of a straight run the rim goes on: the unit step across
// `step` towards a Solid neighbour of p, or (0, 0). For a horizontal step,
// or (0, 0), it looks up then down, and down wins; for a vertical step
// right then left, and left wins. p is the pixel that stopped the run.
// A diagonal step is a caller's fault: the program stops.
Coord SideProbe(const TraceGrid& grid, Coord p, Coord step);

}  // namespace quorvel
