#pragma once
// Exact mode: polygons that give back the visible pixels exactly, read
// straight from the picture instead of walking the rims one by one.

#include <cstddef>

#include "grid/ColourRule.h"
#include "grid/Surface.h"
#include "grid/WorkingArea.h"
#include "tracer/BoundaryRings.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// What exact mode writes for the visible pixels.
enum class ExactStyle {
  Rectangles,        // disjoint rectangles (TraceVisibleRectangles): read alike however a player combines polygons
  Outlines,          // one polygon per shape along the pixel edges, holes joined by cuts (TraceJoinedOutlines):
                     // not as bounding boxes
  SlantedOutlines,   // the same with staircases as slanted segments: fewer vertices, exact only at scale 1
};

// The largest count a region file holds: it counts the vertices of a
// polygon (and some players the polygons of a section) in 16 bits.
constexpr std::size_t kRegionCountLimit = 32767;

// The visible pixels of `surface` inside `area` in the given style; the
// rectangles are read from the picture row by row. No polygon has more than
// kRegionCountLimit vertices: where an outline would, the area is cut
// into bands of rows, each traced on its own, so that a shape becomes one
// polygon per band, the bands sharing their edges; `bands` (if given) is
// told how many (1 when nothing was cut). `observe` (if set) is told of
// each picture row as the pass reaches it, top down, again for each band:
// the rule holds for the whole pass, whatever it lets run.
PolygonList TraceExact(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule,
                       ExactStyle style, int* bands = nullptr, const RowObserver& observe = {});

}  // namespace quorvel
