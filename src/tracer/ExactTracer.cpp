#include "tracer/ExactTracer.h"

#include <cstddef>
#include <cstdint>
#include <functional>

#include "grid/VisiblePixels.h"
#include "tracer/BoundaryRings.h"
#include "tracer/JoinedOutlines.h"
#include "tracer/RingSimplifier.h"
#include "tracer/VisibleRectangles.h"

namespace quorvel {

namespace {

MaskRowReader ReaderOf(const VisibleRows& rows) {
  return [&rows](int row, uint8_t* buffer) {
    rows.Read(row, buffer);
    return static_cast<const uint8_t*>(buffer);
  };
}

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
  return SimplifiedRings([&](const PixelEdgeRingVisitor& visit) {
    VisitBoundaryRings(area.AreaLeft, area.AreaTop, area.Width(), area.Height(), ReaderOf(rows), visit);
  });
}

PolygonList TraceExact(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule,
                       ExactStyle style) {
  if (style == ExactStyle::Outlines) return TraceJoinedOutlines(ReadVisibleMask(surface, area, rule));
  const VisibleRows rows(surface, area, rule);
  return TraceVisibleRectangles(area.AreaLeft, area.AreaTop, area.Width(), area.Height(), ReaderOf(rows));
}

}  // namespace quorvel
