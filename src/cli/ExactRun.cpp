#include "cli/ExactRun.h"

#include "region/OutlineExtent.h"
#include "tracer/ExactOffering.h"
#include "tracer/ExactTracer.h"

namespace quorvel {

ExactTraceResult RunExactTrace(const SurfaceImage& surface, const std::optional<WorkingArea>& selection,
                               const ColourRule& rule, ExactStyle style, const OutlineDecision& decide,
                               OfferedRecords records) {
  const WorkingArea area = selection.value_or(AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight()));
  ExactTraceResult result;
  ExactOffering offering(TraceExact(surface, area, rule, style, &result.bands));
  while (!offering.NoneLeft()) {
    const PolygonView ring = offering.Current();
    OfferedOutline outline;
    outline.number = static_cast<int>(offering.Number());
    if (records == OfferedRecords::WithPoints) outline.points.assign(ring.begin(), ring.end());
    outline.vertices = ring.size();
    outline.bounds = PolygonBounds(ring);
    outline.walks = 1;
    outline.added = decide(outline);
    if (outline.added) {
      offering.Add();
    } else {
      offering.Skip();
    }
    if (records != OfferedRecords::None) result.offered.push_back(std::move(outline));
  }
  result.added = std::move(offering).TakeAdded();
  return result;
}

}  // namespace quorvel
