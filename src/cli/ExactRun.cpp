#include "cli/ExactRun.h"

#include <algorithm>
#include <cstddef>

#include "regionfile/OutlineExtent.h"
#include "tracer/ExactTracer.h"

namespace quorvel {

ExactTraceResult RunExactTrace(const SurfaceImage& surface, const std::optional<WorkingArea>& selection,
                               const ColourRule& rule, ExactStyle style, const OutlineDecision& decide,
                               OfferedRecords records) {
  const WorkingArea area = selection.value_or(AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight()));
  PolygonList traced = TraceExact(surface, area, rule, style);
  ExactTraceResult result;
  std::vector<bool> added;
  added.reserve(traced.size());
  for (const PolygonView ring : traced) {
    OfferedOutline outline;
    outline.number = static_cast<int>(added.size()) + 1;
    if (records == OfferedRecords::WithPoints) outline.points.assign(ring.begin(), ring.end());
    outline.vertices = ring.size();
    outline.bounds = PolygonBounds(ring);
    outline.walks = 1;
    outline.added = decide(outline);
    added.push_back(outline.added);
    if (records != OfferedRecords::None) result.offered.push_back(std::move(outline));
  }
  if (std::all_of(added.begin(), added.end(), [](bool add) { return add; })) {
    result.added = std::move(traced);
  } else {
    for (std::size_t i = 0; i < traced.size(); ++i) {
      if (added[i]) result.added.Append(traced[i]);
    }
  }
  return result;
}

}  // namespace quorvel
