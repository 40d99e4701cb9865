#pragma once
// Exact mode: polygons that give back the visible pixels exactly, read
// straight from the picture instead of walking the rims one by one.

#include "grid/ColourRule.h"
#include "grid/Surface.h"
#include "grid/WorkingArea.h"
#include "tracer/PolygonList.h"

namespace quorvel {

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
