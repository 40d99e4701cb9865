#pragma once
// The exact tracers over a mask held whole, as the tests and the
// measurements draw it. The program reads the visible pixels row by row from
// the picture instead (TraceExact).

#include <functional>
#include <vector>

#include "grid/ColourRule.h"
#include "grid/RegionMask.h"
#include "grid/Surface.h"
#include "grid/VisiblePixels.h"
#include "grid/WorkingArea.h"
#include "tracer/BoundaryRings.h"
#include "tracer/PolygonList.h"
#include "tracer/RingSimplifier.h"
#include "tracer/VisibleRectangles.h"

namespace quorvel::test {

inline PolygonList TraceVisibleRectangles(const RegionMask& visible) {
  return quorvel::TraceVisibleRectangles(visible.left, visible.top, visible.width, visible.height, RowsOf(visible));
}

// Each ring `visitRings` walks, simplified on its own.
inline PolygonList SimplifiedRings(const std::function<void(const PixelEdgeRingVisitor&)>& visitRings) {
  PolygonList outlines;
  RingSimplifier simplifier;
  visitRings([&](const PixelEdgeRingView& ring) { outlines.Append(simplifier.Simplify(ring)); });
  return outlines;
}

// The pixel-edge rings of `visible`, each simplified, holes left apart: one
// outline for the outer boundary of each visible component and one for each
// hole, outer ones clockwise and holes counter-clockwise on screen. Filled
// by either rule, they give back the mask exactly.
inline PolygonList TraceExactOutlines(const RegionMask& visible) {
  return SimplifiedRings([&](const PixelEdgeRingVisitor& visit) { VisitBoundaryRings(visible, visit); });
}

// The same for the visible pixels of `surface` inside `area`, their rows
// read from the picture as the rings need them.
inline PolygonList TraceExactOutlines(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule) {
  const VisibleRows rows(surface, area, rule);
  return SimplifiedRings([&](const PixelEdgeRingVisitor& visit) {
    VisitBoundaryRings(area.AreaLeft, area.AreaTop, area.Width(), area.Height(), RowsOf(rows), visit);
  });
}

// The polygons as outlines of their own, for the tests that edit or compare
// them one by one.
inline std::vector<Outline> AsOutlines(const PolygonList& polygons) {
  std::vector<Outline> outlines;
  outlines.reserve(polygons.size());
  for (const PolygonView polygon : polygons) outlines.emplace_back(polygon.begin(), polygon.end());
  return outlines;
}

}  // namespace quorvel::test
