#pragma once
// What the outline walk and the trace cycle need from outside: the colour
// rule, progress reports, a chance for events to run, and the lines drawn
// over the picture. The window implements it with its controls, the command
// line, the page and the tests with plain objects; the window's own moments
// are TraceMoments.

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
};

}  // namespace quorvel
