#pragma once
// The small interface through which the outline walk and the trace cycle
// reach the outside: the window implements it with its controls, the
// command line and the tests with plain objects.

#include "grid/ColourRule.h"
#include "grid/Coord.h"
#include "grid/Surface.h"
#include "tracer/TraceProgress.h"

namespace quorvel {

class TraceHost {
 public:
  virtual ~TraceHost() = default;

  virtual ColourRule CurrentColourRule() const = 0;  // read afresh for every column the mask pass reads
  virtual void ReportProgress(const TraceProgress& progress) = 0;
  virtual void PumpEvents() = 0;  // pending window events run

  virtual Colour CurrentLineColour() const = 0;  // the colour dialog's colour
  virtual void DrawLine(Coord from, Coord to, Colour colour) = 0;
  virtual void ClearDrawing() = 0;  // the picture itself stays

  // Button states of the cycle's moments.
  virtual void OnTracingStarting() = 0;  // picture interactions, "Start Tracing" and the line colour off
  virtual void OnGridReady() = 0;        // caption "Finish"; "Add" (default) and "Skip" on
  virtual void OnOutlineAccepted() = 0;  // "Finish" enabled
  virtual void OnNoMoreEdges() = 0;      // "Add" and "Skip" off; "Load Bitmap" default
};

}  // namespace quorvel
