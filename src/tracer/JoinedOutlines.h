#pragma once
// One polygon per visible shape, its holes joined into its outline by cuts
// of zero width, so that a player that fills each polygon on its own (and
// never sees a hole as a polygon of its own) still cuts the holes out.
//
// A hole is joined where a vertical line up from its top-left corner first
// meets another outline of the same shape: the outer outline, or a hole
// above it (itself joined in turn), or at that very corner when another
// outline passes through it. The polygon runs down the cut, round the hole
// and back up the same line. Both passes meet every pixel row between at the
// same x, in opposite directions, so the cut covers no pixel under either
// fill rule: each shape's polygon holds exactly its pixels, filled alone or
// with the others. Shapes that lie inside a hole are polygons of their own.

#include "grid/RegionMask.h"
#include "tracer/BoundaryRings.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// How the polygons run between the corners of the pixels.
enum class OutlineEdges {
  // Along the pixel edges only: every edge horizontal or vertical, every
  // vertex on a pixel corner, so the region is the same at any whole scale
  // and no pixel is partly covered.
  PixelEdges,
  // Staircases written as slanted segments (RingSimplifier) wherever the
  // region stays the same pixel for pixel at scale 1: fewer vertices.
  Slanted,
};

// The pixel-edge rings of `visible` (TraceBoundaryRings), with `edges` as
// above (outlines touch at corners but never cross), each hole joined into
// its shape's polygon. A cut along a pixel column
// visits its two ends twice: two vertices more, and a third where the cut
// ends on an edge rather than at a corner, one fewer where it runs on
// straight down the hole's side. The end a cut meets stays a vertex, which
// can cost a slanted segment past it one vertex more. A hole that touches
// the outline at its corner is joined there without a cut, at the cost of
// that corner once more. Polygons come in the order in which a row-by-row
// scan meets their shapes; each starts at its top-most, left-most corner.
// Cost: linear in the number of pixels. `observe` (if set) is told of each
// row as the scan for rings reaches it, then of the last row again and
// again while the rings are joined.
PolygonList TraceJoinedOutlines(const RegionMask& visible, OutlineEdges edges, const RowObserver& observe = {});

}  // namespace quorvel
