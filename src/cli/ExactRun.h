#pragma once
// trace --exact: the outlines of exact mode, offered one by one like those
// of the trace cycle, so that --skip, --list and --json work the same.

#include <optional>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/TraceRun.h"
#include "grid/Surface.h"
#include "grid/WorkingArea.h"
#include "tracer/ExactTracer.h"
#include "tracer/PolygonList.h"

namespace quorvel {

struct ExactTraceResult {
  std::vector<OfferedOutline> offered;  // as far as the records asked for
  PolygonList added;                    // the added outlines, in the order offered
  int bands = 1;                        // the bands of rows the picture was traced in (see TraceExact)
};

// Traces the visible pixels of `surface` inside `selection` (or the area
// after loading) into the polygons of `style`, and answers each with
// `decide`, as an outline offered. Exact polygons take one pass and never
// lie outside the picture. The records of
// the offered outlines are kept as `records` asks; the added outlines'
// points are kept in any case, without a copy when every outline is added
// (see ExactOffering).
ExactTraceResult RunExactTrace(const SurfaceImage& surface, const std::optional<WorkingArea>& selection,
                               const ColourRule& rule, ExactStyle style, const OutlineDecision& decide,
                               OfferedRecords records = OfferedRecords::WithPoints);

}  // namespace quorvel
