#pragma once
// The moments of the trace cycle at which the window changes its buttons.
// Only the window listens (TraceCycle::SetMoments); the command line, the
// page and the tests need none of them.

namespace quorvel {

class TraceMoments {
 public:
  virtual ~TraceMoments() = default;
  virtual void OnTracingStarting() = 0;  // picture interactions, "Start Tracing" and the line colour off
  virtual void OnGridReady() = 0;        // caption "Finish"; "Add" (default) and "Skip" on
  virtual void OnOutlineAccepted() = 0;  // "Finish" enabled
  virtual void OnNoMoreEdges() = 0;      // "Add" and "Skip" off; "Load Bitmap" default
};

}  // namespace quorvel
