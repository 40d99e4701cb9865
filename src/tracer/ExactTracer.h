#pragma once
// Exact mode: polygons that give back the visible pixels exactly, read
// straight from the picture instead of walking the rims one by one.

#include "grid/Surface.h"
#include "grid/WorkingArea.h"
#include "region/Rasterise.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// The pixels of the bitmap inside `area` that the colour rule shows: in
// transparent-colour mode those whose colour differs from `chosen`, in
// solid-colour mode those that equal it. The surface's margin and whatever
// lies beyond the surface are never visible. The mask covers the area.
RegionMask ReadVisibleMask(const SurfaceImage& surface, const WorkingArea& area, bool transparentMode,
                           Colour chosen);

// One ring for the outer boundary of each visible component and one for
// each hole, outer rings clockwise and holes counter-clockwise on screen,
// with vertices on pixel corners (see TraceBoundaryRings for how pixels
// that touch only at a corner are joined). Staircases are drawn as slanted
// segments wherever that leaves the region unchanged (see SimplifyRing).
// RasterisePolygons gives back `visible` exactly from the result, under
// either fill rule. Cost: linear in the number of pixels.
PolygonList TraceExactOutlines(const RegionMask& visible);

// TraceExactOutlines of ReadVisibleMask(surface, area, transparentMode,
// chosen), the same, with the mask read row by row as the rings need it
// instead of held whole.
PolygonList TraceExactOutlines(const SurfaceImage& surface, const WorkingArea& area, bool transparentMode,
                               Colour chosen);

// What exact mode writes for the visible pixels.
enum class ExactStyle {
  Rectangles,  // disjoint rectangles (TraceVisibleRectangles): read alike however a player combines polygons
  Outlines,    // one polygon per shape, holes joined by cuts (TraceJoinedOutlines): not as bounding boxes
};

// The visible pixels of `surface` inside `area` in the given style; the
// rectangles are read from the picture row by row.
PolygonList TraceExact(const SurfaceImage& surface, const WorkingArea& area, bool transparentMode, Colour chosen,
                       ExactStyle style);

}  // namespace quorvel
