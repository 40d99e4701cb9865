/*
 * Counts the outlines offered and drives a TraceCycle until no outline is left. RunTraceCycle
 * loads the whole surface into the cycle, narrows it to the selection when given, and starts
 * tracing; then for each outline on offer it builds a record, asks `decide`, updates the progress
 * bar, and answers the cycle with Add or Skip. The tally lives outside this loop: the caller's
 * `decide` fills it. Records are kept only as far as `records` asks, and the added polygons stay
 * in the cycle.
 */
#include "cli/TraceRun.h"

#include <cstdint>

#include "region/OutlineExtent.h"

namespace quorvel {

namespace {

// Outlines are offered in the row order of their first pixel, so the first
// vertex's row tells how far down the area the tracing has come.
double RowFraction(const Outline& outline, const WorkingArea& area) {
  // An empty outline or an area of no rows reports the work as done (1.0); otherwise, with the
  // area's top at row 10 and 100 rows high, a first vertex on row 35 gives 0.25.
  if (outline.empty() || area.Height() == 0) return 1.0;
  return static_cast<double>(outline.front().Y - area.AreaTop) / area.Height();
}

}  // namespace

void OfferedTally::Count(const OfferedOutline& outline, bool isAdded) {
  ++found;
  // The booleans count as 0 or 1, so only a skipped outline outside the picture raises
  // skippedOutside.
  added += isAdded;
  skippedOutside += outline.outsidePicture && !isAdded;
}

std::vector<OfferedOutline> RunTraceCycle(TraceCycle& cycle, const SurfaceImage& surface,
                                          const std::optional<WorkingArea>& selection, CliTraceHost& host,
                                          ProgressBar& progress, const OutlineDecision& decide,
                                          OfferedRecords records) {
  cycle.ResetForLoad(AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight()));
  if (selection) cycle.SelectArea(*selection);
  // The area is read back from the grid, so progress is measured over the area the cycle actually
  // works on after any selection.
  const WorkingArea area = cycle.Grid().Area();

  std::vector<OfferedOutline> offered;
  int number = 0;
  int64_t walksBefore = 0;  // the cycle counts its walks since the load
  cycle.StartTracing(surface, host);
  while (!cycle.NoOutlineLeft()) {
    OfferedOutline outline;
    outline.number = ++number;
    const Outline& points = cycle.TracePoints();
    if (records == OfferedRecords::WithPoints) outline.points = points;
    outline.vertices = points.size();
    outline.bounds = PolygonBounds(points);
    // The cycle's walk count is cumulative since the load, so this outline's walks are the
    // difference: 7 before and 10 now gives 3.
    outline.walks = static_cast<int>(cycle.Stats().Walks - walksBefore);
    walksBefore = cycle.Stats().Walks;
    outline.outsidePicture = LiesOutsidePicture(points, surface.BitmapWidth(), surface.BitmapHeight());
    outline.added = decide(outline);
    progress.Show("Tracing outline " + std::to_string(outline.number), RowFraction(points, area));
    // The answer is copied out before the record may be moved into `offered`.
    const bool added = outline.added;
    if (records != OfferedRecords::None) offered.push_back(std::move(outline));
    if (added) {
      cycle.Add(host);
    } else {
      cycle.Skip(host);
    }
  }
  progress.Clear();
  return offered;
}

}  // namespace quorvel
