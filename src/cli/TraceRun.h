#pragma once
// Driving the trace cycle as a user at the window would: "Start Tracing",
// then "Add" or "Skip" on every outline offered until none is left.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "cli/CliTraceHost.h"
#include "cli/ProgressBar.h"
#include "grid/Surface.h"
#include "grid/WorkingArea.h"
#include "tracer/Outline.h"
#include "tracer/TraceCycle.h"

namespace quorvel {

struct OfferedOutline {
  int number = 0;  // 1-based, in the order offered
  Outline points;  // may be left empty when only the counts below are needed
  std::size_t vertices = 0;
  WorkingArea bounds;  // of the points
  int walks = 0;  // the first walk and every retry
  bool outsidePicture = false;
  bool added = false;
};

// Answers "Add" (true) or "Skip" (false) for an outline as it is offered.
using OutlineDecision = std::function<bool(const OfferedOutline&)>;

// Loads `surface` into `cycle` (the area after loading, or `selection`
// when given), starts tracing and answers every outline with `decide`.
// Returns the outlines in the order offered; the added ones are then in
// cycle.AcceptedTraces(). Without keepPoints the offered outlines keep no
// copy of their points (a listing with points needs them; the rest of a
// run does not, and on a picture of many outlines the copies would double
// its memory).
std::vector<OfferedOutline> RunTraceCycle(TraceCycle& cycle, const SurfaceImage& surface,
                                          const std::optional<WorkingArea>& selection, CliTraceHost& host,
                                          ProgressBar& progress, const OutlineDecision& decide,
                                          bool keepPoints = true);

}  // namespace quorvel
