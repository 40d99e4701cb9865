#pragma once
// The visible pixels as disjoint rectangles: the one set of polygons that
// every way of combining them reads alike. Each polygon alone holds exactly
// its own pixels, whether it is filled by itself, taken by its bounding box,
// or filled together with the others by either fill rule, since no two of
// them share a pixel and all run the same way round.

#include "tracer/BoundaryRings.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// The mask of `width` x `height` pixels whose top-left pixel is (left, top),
// its rows read once each from the top down: every maximal run of visible
// pixels in a row, merged with the runs that start and end at the same
// columns in the rows below it, so that a run repeated row after row becomes
// one rectangle. Each rectangle is four vertices on pixel corners, clockwise
// on screen from its top-left corner ((left, top), (right, top), (right,
// bottom), (left, bottom), right and bottom one past its last pixel).
// Rectangles come ordered by their top row, then from left to right. Cost:
// linear in the number of pixels.
PolygonList TraceVisibleRectangles(int left, int top, int width, int height, const MaskRowReader& readRow);

}  // namespace quorvel
