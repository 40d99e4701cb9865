#pragma once
// The Start / Add / Skip cycle over the outlines of one loaded picture, and
// the state it keeps: the grid, the polygon being traced, its junctions,
// the retry verdict and the accepted polygons.
//
// The window owns one TraceCycle and reflects its state in its controls; the
// command line and the tests drive the same object.

#include <cstdint>
#include <vector>

#include "grid/Surface.h"
#include "grid/TraceGrid.h"
#include "tracer/Outline.h"
#include "tracer/OutlineWalk.h"
#include "tracer/PolygonList.h"
#include "tracer/TraceHost.h"

namespace quorvel {

class TraceCycle {
 public:
  // Loading a picture: the accepted outlines, the junctions and the retry
  // state are emptied, and the grid is re-created for `area`.
  void ResetForLoad(const WorkingArea& area);
  // An area selection: the grid is re-created for `area`, nothing else changes.
  void SelectArea(const WorkingArea& area);

  // The click of "Start Tracing": mask, rims, then the first outline with
  // all its retries.
  void StartTracing(const SurfaceImage& surface, TraceHost& host);
  // The click of "Add": keeps a copy of TracePoints, then the next outline.
  void Add(TraceHost& host);
  // The click of "Skip": the next outline, keeping nothing.
  void Skip(TraceHost& host);

  const TraceGrid& Grid() const { return grid_; }
  TraceGrid& Grid() { return grid_; }
  const Outline& TracePoints() const { return outline_.TracePoints; }
  const std::vector<Junction>& Possibles() const { return outline_.Possibles.Entries(); }
  const PolygonList& AcceptedTraces() const { return acceptedTraces_; }
  bool RetryPending() const { return outline_.RetryPending; }
  int16_t AttemptIndex() const { return outline_.AttemptIndex; }
  // Counted since the last load.
  const WalkStats& Stats() const { return outline_.Stats; }

 private:
  // A new outline: its first walk from the grid as the previous outlines
  // left it, then its retries.
  void NextTrace(TraceHost& host);
  // The same outline again from the saved grid, diverting at the latest
  // AttemptIndex + 1 junctions.
  void RetryTrace(TraceHost& host);

  TraceGrid grid_;
  OutlineState outline_;
  PolygonList acceptedTraces_;
};

}  // namespace quorvel
