/*
 * Runs the exact tracer over the selection, or over the whole surface when none is given. It walks
 * the resulting outlines one at a time through ExactOffering and asks `decide` whether to add each
 * one. `records` controls how much of each offered outline is kept, and the added polygons are
 * taken from the offering once none are left.
 */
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
    const PolygonView outline = offering.Current();
    OfferedOutline record;
    record.number = static_cast<int>(offering.Number());
    if (records == OfferedRecords::WithPoints) record.points.assign(outline.begin(), outline.end());
    record.vertices = outline.size();
    record.bounds = PolygonBounds(outline);
    // Exact outlines are traced in one pass, so each record counts a single walk.
    record.walks = 1;
    record.added = decide(record);
    if (record.added) {
      offering.Add();
    } else {
      offering.Skip();
    }
    // With OfferedRecords::None, `decide` still sees each record, but none is kept.
    if (records != OfferedRecords::None) result.offered.push_back(std::move(record));
  }
  // TakeAdded is called on an rvalue, so `offering` must not be used after this line.
  result.added = std::move(offering).TakeAdded();
  return result;
}

}  // namespace quorvel
