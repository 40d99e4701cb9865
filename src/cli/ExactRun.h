#pragma once
// trace --exact: the outlines of exact mode, offered one by one like those
// of the trace cycle, so that --skip, --list and --json work the same.

#include <optional>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/TraceRun.h"
#include "grid/Surface.h"
#include "grid/WorkingArea.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// Traces the visible pixels of `surface` inside `selection` (or the area
// after loading) into exact outlines, and answers each with `decide`. Exact
// outlines take one pass and never lie outside the picture.
std::vector<OfferedOutline> RunExactTrace(const SurfaceImage& surface, const std::optional<WorkingArea>& selection,
                                          ColourMode mode, Colour chosen, const OutlineDecision& decide);

// The points of the added outlines, in the order offered.
PolygonList AddedOutlines(const std::vector<OfferedOutline>& offered);

}  // namespace quorvel
