#include "cli/ExactRun.h"

#include "cli/OutlineExtent.h"
#include "tracer/ExactTracer.h"

namespace quorvel {

std::vector<OfferedOutline> RunExactTrace(const SurfaceImage& surface, const std::optional<WorkingArea>& selection,
                                          ColourMode mode, Colour chosen, const OutlineDecision& decide) {
  const WorkingArea area = selection.value_or(AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight()));
  std::vector<OfferedOutline> offered;
  const PolygonList rings =
      TraceExactOutlines(ReadVisibleMask(surface, area, mode == ColourMode::Transparent, chosen));
  for (const PolygonView ring : rings) {
    OfferedOutline outline;
    outline.number = static_cast<int>(offered.size()) + 1;
    outline.points.assign(ring.begin(), ring.end());
    outline.vertices = outline.points.size();
    outline.bounds = OutlineBounds(outline.points);
    outline.walks = 1;
    outline.added = decide(outline);
    offered.push_back(std::move(outline));
  }
  return offered;
}

PolygonList AddedOutlines(const std::vector<OfferedOutline>& offered) {
  PolygonList added;
  for (const OfferedOutline& outline : offered) {
    if (outline.added) added.Append(outline.points);
  }
  return added;
}

}  // namespace quorvel
