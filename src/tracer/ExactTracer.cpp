#include "tracer/ExactTracer.h"

#include <cstddef>
#include <cstdint>
#include <functional>

#include "grid/VisiblePixels.h"
#include "tracer/BoundaryRings.h"
#include "tracer/RingSimplifier.h"

namespace quorvel {

namespace {

// Each ring simplified as soon as it is walked.
PolygonList SimplifiedRings(const std::function<void(const PixelEdgeRingVisitor&)>& visitRings) {
  PolygonList outlines;
  RingSimplifier simplifier;
  visitRings([&](const PixelEdgeRingView& ring) { outlines.Append(simplifier.Simplify(ring)); });
  return outlines;
}

}  // namespace

PolygonList TraceExactOutlines(const RegionMask& visible) {
  return SimplifiedRings([&](const PixelEdgeRingVisitor& visit) { VisitBoundaryRings(visible, visit); });
}

PolygonList TraceExactOutlines(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule) {
  const VisibleRows rows(surface, area, rule);
  const MaskRowReader readRow = [&rows](int row, uint8_t* buffer) {
    rows.Read(row, buffer);
    return static_cast<const uint8_t*>(buffer);
  };
  return SimplifiedRings([&](const PixelEdgeRingVisitor& visit) {
    VisitBoundaryRings(area.AreaLeft, area.AreaTop, area.Width(), area.Height(), readRow, visit);
  });
}

}  // namespace quorvel
