/*
 * Runs the trace cycle over one shared grid: StartTracing reads the mask, saves the solids and
 * walks the first outline with all its retries, and Add or Skip walk the next one. Once
 * StartExactTracing has filled exact_, Add, Skip and the offered outline go to the exact offering
 * instead of the walk state. Every walk ends in NoteWalkEnd, which marks that no outline is left,
 * and RetryTrace repeats while a walk leaves RetryPending set. Moments go to the optional
 * TraceMoments listener.
 */
#include "tracer/TraceCycle.h"

#include "grid/MaskReading.h"
#include "tracer/MaskPassHost.h"

namespace quorvel {

void TraceCycle::ResetForLoad(const WorkingArea& area) {
  acceptedTraces_.Clear();
  outline_.AttemptIndex = 0;
  ClearPossibles(outline_.Possibles);
  outline_.RetryPending = false;
  outline_.Stats = WalkStats{};
  exact_.reset();
  noOutlineLeft_ = false;
  grid_.ResetGrids(area);
}

void TraceCycle::SelectArea(const WorkingArea& area) { grid_.ResetGrids(area); }

void TraceCycle::StartTracing(const SurfaceImage& surface, TraceHost& host) {
  noOutlineLeft_ = false;
  Tell(&TraceMoments::OnTracingStarting);
  MaskPassHost maskHost(host);
  ReadBitmap(grid_, surface, maskHost);
  // Saves the solids after the mask pass, so that the retries can start again from the grid as it
  // stands before this walk.
  grid_.BackupSolids();
  Tell(&TraceMoments::OnGridReady);
  TraceEdges(grid_, outline_, host);
  NoteWalkEnd();
  // Done is reported after the first walk and again once every retry is over.
  host.ReportProgress(TraceProgress::Done());
  while (outline_.RetryPending) RetryTrace(host);
  host.ReportProgress(TraceProgress::Done());
}

void TraceCycle::StartExactTracing(const SurfaceImage& surface, ExactStyle style, TraceHost& host) {
  Tell(&TraceMoments::OnTracingStarting);
  // The pass reads the picture row by row, as the mask pass reads its
  // columns: its progress is told the same way, and events run between rows.
  const int lastRow = grid_.Area().AreaBottom;
  // Reports each row against the area's bottom row, so PercentRead gives the share of rows read,
  // and lets window events run between rows.
  const RowObserver observe = [&host, lastRow](int row) {
    host.ReportProgress(TraceProgress::Reading(row, lastRow));
    host.PumpEvents();
  };
  // exactBands_ is handed over by address; its value is then reported with every exact offer.
  exact_.emplace(TraceExact(surface, grid_.Area(), host.CurrentColourRule(), style, &exactBands_, observe));
  Tell(&TraceMoments::OnGridReady);
  OfferExact(host);
}

void TraceCycle::Add(TraceHost& host) {
  Tell(&TraceMoments::OnOutlineAccepted);
  if (exact_) {
    exact_->Add();
    OfferExact(host);
    return;
  }
  // The walk's points are appended to the accepted list before the next walk replaces TracePoints.
  acceptedTraces_.Append(outline_.TracePoints);
  NextTrace(host);
}

void TraceCycle::Skip(TraceHost& host) {
  if (exact_) {
    exact_->Skip();
    OfferExact(host);
    return;
  }
  NextTrace(host);
}

PolygonView TraceCycle::OfferedOutline() const {
  // In walk mode the outline is the walk's TracePoints, which are empty once no outline was found.
  if (!exact_) return outline_.TracePoints;
  return exact_->NoneLeft() ? PolygonView() : exact_->Current();
}

void TraceCycle::OfferExact(TraceHost& host) {
  host.ClearDrawing();
  if (exact_->NoneLeft()) {
    host.ReportProgress(TraceProgress::NoneLeft());
    Tell(&TraceMoments::OnNoMoreEdges);
    return;
  }
  const PolygonView outline = exact_->Current();
  const Colour colour = host.CurrentLineColour();
  // Joins each point to the next, then the last back to the first.
  for (std::size_t i = 1; i < outline.size(); ++i) host.DrawLine(outline[i - 1], outline[i], colour);
  host.DrawLine(outline.back(), outline.front(), colour);  // closed, as a walk closes its outline
  host.ReportProgress(TraceProgress::Exact(static_cast<long>(exact_->Number()), static_cast<long>(exact_->Count()),
                                           exactBands_));
}

void TraceCycle::NextTrace(TraceHost& host) {
  host.ClearDrawing();
  outline_.AttemptIndex = 0;
  outline_.RetryPending = false;
  // A new outline starts with no attempts, no retry owed and an empty junction list.
  ClearPossibles(outline_.Possibles);
  // Saved again here so that this outline's retries start from the grid the previous outlines
  // left.
  grid_.BackupSolids();
  TraceEdges(grid_, outline_, host);
  NoteWalkEnd();
  while (outline_.RetryPending) RetryTrace(host);
}

void TraceCycle::RetryTrace(TraceHost& host) {
  host.ClearDrawing();
  // AttemptIndex never passes the number of junctions while a retry is
  // owed, and that number stays below 32 767, so the difference fits.
  RotatePossibles(outline_.Possibles,
                  static_cast<int16_t>(static_cast<long>(outline_.Possibles.size()) - outline_.AttemptIndex));
  RetraceEdges(grid_, outline_, host);
  NoteWalkEnd();
  // Raised after the walk, so each later retry rotates by one less.
  ++outline_.AttemptIndex;
  ++outline_.Stats.Retries;
}

void TraceCycle::NoteWalkEnd() {
  // A found outline leaves noOutlineLeft_ untouched.
  if (!outline_.TracePoints.empty()) return;
  noOutlineLeft_ = true;
  Tell(&TraceMoments::OnNoMoreEdges);
}

void TraceCycle::Tell(void (TraceMoments::*moment)()) {
  // With no listener set, the moment is dropped.
  if (moments_) (moments_->*moment)();
}

}  // namespace quorvel
