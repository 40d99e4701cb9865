#pragma once
// Preparing the trace grid from the picture: the mask, then growth and
// stripping of interiors, so that only the rim of each shape stays Solid.

#include "grid/MaskHost.h"
#include "grid/Surface.h"
#include "grid/TraceGrid.h"

namespace quorvel {

// Rewrites the Solid flag of every cell of the grid's area from the surface:
// in transparent-colour mode a pixel is Solid when its colour differs from
// the chosen colour, in solid-colour mode when it equals it. Columns are
// taken left to right; after each, the progress is reported and events
// run once, and a change of mode or colour made while they ran applies from
// the next column on. (The columns are read in strips along the picture's
// scan lines with the rule that holds at the strip's start; a strip's rest
// is read again when the rule changes.) Then clears Interior and Grown and
// calls ResolveEdges.
void ReadBitmap(TraceGrid& grid, const SurfaceImage& surface, MaskHost& host);

// Grows every shape by one pixel to the right and, where its left neighbour
// is also Solid, one pixel down, then clears every pixel found with all four
// neighbours Solid when it was visited. The flags are those of a visit
// column by column, each from the top, in which every test reads the flags
// as they stand, so cells grown earlier take part later; they are computed
// row by row. Border cells grow nothing and are never interior; nothing
// outside the area is read. Expects Interior and Grown False on every cell,
// as ReadBitmap leaves them.
void ResolveEdges(TraceGrid& grid, MaskHost& host);

}  // namespace quorvel
