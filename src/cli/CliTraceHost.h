#pragma once
// The trace cycle's host on the command line: the colour rule is fixed for
// the whole run, nothing is drawn, and the status texts drive the progress
// bar and count the walks.

#include <string>

#include "cli/CliOptions.h"
#include "cli/ProgressBar.h"
#include "tracer/TraceHost.h"

namespace quorvel {

class CliTraceHost : public TraceHost {
 public:
  CliTraceHost(ColourMode mode, Colour colour, ProgressBar& progress)
      : transparent_(mode == ColourMode::Transparent), colour_(colour), progress_(progress) {}

  bool IsTransparentMode() const override { return transparent_; }
  Colour ChosenColour() const override { return colour_; }
  void SetStatus(const std::string& text) override;
  void PumpEvents() override {}

  Colour CurrentLineColour() const override { return 0; }
  void DrawLine(Coord, Coord, Colour) override {}
  void ClearDrawing() override {}

  void OnTracingStarting() override {}
  void OnGridReady() override {}
  void OnOutlineAccepted() override {}
  void OnNoMoreEdges() override { noMoreEdges_ = true; }

  // True once a walk has found no outline left.
  bool NoMoreEdges() const { return noMoreEdges_; }
  // The walks begun since the last call: every walk that finds an outline
  // announces itself with a "Tracing Edges" status before it moves.
  int TakeWalkCount();

 private:
  bool transparent_;
  Colour colour_;
  ProgressBar& progress_;
  bool noMoreEdges_ = false;
  int walks_ = 0;
};

}  // namespace quorvel
