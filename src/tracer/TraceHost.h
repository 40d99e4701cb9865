#pragma once
// The small interfaces through which the mask pass, the outline walk and the
// trace cycle reach the outside: the window implements them with its
// controls, the command line and the tests with plain objects.

#include <string>

#include "grid/Coord.h"
#include "grid/Surface.h"

namespace quorvel {

// What the long passes need: the colour rule (read afresh for every cell),
// the status line and a chance for pending window events to run.
class MaskHost {
 public:
  virtual ~MaskHost() = default;
  virtual bool IsTransparentMode() const = 0;  // false: solid-colour mode
  virtual Colour ChosenColour() const = 0;
  virtual void SetStatus(const std::string& text) = 0;
  virtual void PumpEvents() = 0;
};

// What the outline walk and the trace cycle need besides.
class TraceHost : public MaskHost {
 public:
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
