#include "tracer/ExactTracer.h"

#include "grid/VisiblePixels.h"
#include "tracer/BoundaryRings.h"
#include "tracer/JoinedOutlines.h"
#include "tracer/VisibleRectangles.h"

namespace quorvel {

PolygonList TraceExact(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule,
                       ExactStyle style) {
  if (style == ExactStyle::Outlines) return TraceJoinedOutlines(ReadVisibleMask(surface, area, rule));
  const VisibleRows rows(surface, area, rule);
  return TraceVisibleRectangles(area.AreaLeft, area.AreaTop, area.Width(), area.Height(), RowsOf(rows));
}

}  // namespace quorvel
