#pragma once
// The Start / Add / Skip cycle over the outlines of one loaded picture, and
// the state it keeps: the grid, the outline being traced, its junctions,
// the retry verdict and the accepted polygons. Started for exact outlines,
// it offers those instead, with the same Add, Skip and accepted polygons.
//
// The window owns one TraceCycle and reflects its state in its controls,
// told of its moments; the command line, the page and the tests drive the
// same object and ask it whether an outline is left.

#include <cstdint>
#include <optional>
#include <vector>

#include "grid/Surface.h"
#include "grid/TraceGrid.h"
#include "tracer/ExactOffering.h"
#include "tracer/ExactTracer.h"
#include "tracer/Outline.h"
#include "tracer/OutlineWalk.h"
#include "tracer/PolygonList.h"
#include "tracer/TraceHost.h"
#include "tracer/TraceMoments.h"

namespace quorvel {

class TraceCycle {
 public:
  // Loading a picture: the accepted polygons, the junctions, the retry
  // state and the exact outlines are emptied, and the grid is re-created
  // for `area`.
  void ResetForLoad(const WorkingArea& area);
  // An area selection: the grid is re-created for `area`, nothing else changes.
  void SelectArea(const WorkingArea& area);

  // The click of "Start Tracing": mask, rims, then the first outline with
  // all its retries.
  void StartTracing(const SurfaceImage& surface, TraceHost& host);
  // "Start Tracing" with exact outlines chosen: the visible pixels of the
  // grid's area in `style`, offered one at a time and drawn as the walks
  // draw theirs.
  void StartExactTracing(const SurfaceImage& surface, ExactStyle style, TraceHost& host);
  // The click of "Add": keeps a copy of the outline on offer, then the next outline.
  void Add(TraceHost& host);
  // The click of "Skip": the next outline, keeping nothing.
  void Skip(TraceHost& host);

  // Whom the cycle tells its moments, if anyone (null: no one).
  void SetMoments(TraceMoments* moments) { moments_ = moments; }
  // True once a walk has found no outline left, or no exact outline is
  // left to offer, until the next start.
  bool NoOutlineLeft() const { return exact_ ? exact_->NoneLeft() : noOutlineLeft_; }

  // The outline on offer: TracePoints, or the exact outline; empty once
  // no exact outline is left.
  PolygonView OfferedOutline() const;

  const TraceGrid& Grid() const { return grid_; }
  TraceGrid& Grid() { return grid_; }
  const Outline& TracePoints() const { return outline_.TracePoints; }
  const std::vector<Junction>& Possibles() const { return outline_.Possibles.Entries(); }
  const PolygonList& AcceptedTraces() const { return exact_ ? exact_->Added() : acceptedTraces_; }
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
  // Draws the exact outline on offer, or tells that none is left.
  void OfferExact(TraceHost& host);
  // After a walk: an empty outline means that none was left.
  void NoteWalkEnd();
  void Tell(void (TraceMoments::*moment)());

  TraceGrid grid_;
  OutlineState outline_;
  PolygonList acceptedTraces_;
  std::optional<ExactOffering> exact_;  // from StartExactTracing until the next load
  int exactBands_ = 1;                   // the bands of rows its outlines were traced in
  bool noOutlineLeft_ = false;
  TraceMoments* moments_ = nullptr;
};

}  // namespace quorvel
