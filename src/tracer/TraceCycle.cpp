#include "tracer/TraceCycle.h"

#include "grid/MaskReading.h"

namespace quorvel {

void TraceCycle::ResetForLoad(const WorkingArea& area) {
  acceptedTraces_.Clear();
  outline_.AttemptIndex = 0;
  ClearPossibles(outline_.Possibles);
  outline_.RetryPending = false;
  outline_.Stats = WalkStats{};
  grid_.ResetGrids(area);
}

void TraceCycle::SelectArea(const WorkingArea& area) { grid_.ResetGrids(area); }

void TraceCycle::StartTracing(const SurfaceImage& surface, TraceHost& host) {
  host.OnTracingStarting();
  ReadBitmap(grid_, surface, host);
  grid_.BackupSolids();
  host.OnGridReady();
  TraceEdges(grid_, outline_, host);
  host.ReportProgress(TraceProgress::Done());
  while (outline_.RetryPending) RetryTrace(host);
  host.ReportProgress(TraceProgress::Done());
}

void TraceCycle::Add(TraceHost& host) {
  host.OnOutlineAccepted();
  acceptedTraces_.Append(outline_.TracePoints);
  NextTrace(host);
}

void TraceCycle::Skip(TraceHost& host) { NextTrace(host); }

void TraceCycle::NextTrace(TraceHost& host) {
  host.ClearDrawing();
  outline_.AttemptIndex = 0;
  outline_.RetryPending = false;
  ClearPossibles(outline_.Possibles);
  grid_.BackupSolids();
  TraceEdges(grid_, outline_, host);
  while (outline_.RetryPending) RetryTrace(host);
}

void TraceCycle::RetryTrace(TraceHost& host) {
  host.ClearDrawing();
  // AttemptIndex never passes the number of junctions while a retry is
  // owed, and that number stays below 32 767, so the difference fits.
  RotatePossibles(outline_.Possibles,
                  static_cast<int16_t>(static_cast<long>(outline_.Possibles.size()) - outline_.AttemptIndex));
  RetraceEdges(grid_, outline_, host);
  ++outline_.AttemptIndex;
  ++outline_.Stats.Retries;
}

}  // namespace quorvel
