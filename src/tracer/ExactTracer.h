#pragma once
// Exact mode: polygons that give back the visible pixels exactly, read
// straight from the picture instead of walking the rims one by one.

#include "grid/ColourRule.h"
#include "grid/RegionMask.h"
#include "grid/Surface.h"
#include "grid/WorkingArea.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// One ring for the outer boundary of each visible component and one for
// each hole, outer rings clockwise and holes counter-clockwise on screen,
// with vertices on pixel corners (see TraceBoundaryRings for how pixels
// that touch only at a corner are joined). Staircases are drawn as slanted
// segments wherever that leaves the region unchanged (see SimplifyRing).
// RasterisePolygons gives back `visible` exactly from the result, under
// either fill rule. Cost: linear in the number of pixels.
PolygonList TraceExactOutlines(const RegionMask& visible);

// TraceExactOutlines of ReadVisibleMask(surface, area, rule), the same,
// with the mask read row by row as the rings need it instead of held whole.
PolygonList TraceExactOutlines(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule);

// What exact mode writes for the visible pixels.
enum class ExactStyle {
  Rectangles,  // disjoint rectangles (TraceVisibleRectangles): read alike however a player combines polygons
  Outlines,    // one polygon per shape, holes joined by cuts (TraceJoinedOutlines): not as bounding boxes
};

// The visible pixels of `surface` inside `area` in the given style; the
// rectangles are read from the picture row by row.
PolygonList TraceExact(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule,
                       ExactStyle style);

}  // namespace quorvel
