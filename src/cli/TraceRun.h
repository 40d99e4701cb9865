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

// What a run keeps of the outlines it offers. A listing needs a record of
// each (with its points only when they are listed); the rest of a run needs
// none, and on a picture of many outlines the records would outweigh the
// traced polygons.
enum class OfferedRecords { None, WithoutPoints, WithPoints };

// The counts that end a run: outlines offered, added, and skipped because
// they lie outside the picture.
struct OfferedTally {
  std::size_t found = 0;
  std::size_t added = 0;
  std::size_t skippedOutside = 0;

  // Counts `outline`, answered with `added`.
  void Count(const OfferedOutline& outline, bool added);
};

// Loads `surface` into `cycle` (the area after loading, or `selection`
// when given), starts tracing and answers every outline with `decide`.
// Returns the outlines in the order offered, as far as `records` asks (none
// at all for OfferedRecords::None); the added ones are then in
// cycle.AcceptedTraces().
std::vector<OfferedOutline> RunTraceCycle(TraceCycle& cycle, const SurfaceImage& surface,
                                          const std::optional<WorkingArea>& selection, CliTraceHost& host,
                                          ProgressBar& progress, const OutlineDecision& decide,
                                          OfferedRecords records = OfferedRecords::WithPoints);

}  // namespace quorvel
