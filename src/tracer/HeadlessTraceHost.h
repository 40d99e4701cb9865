#pragma once
// A trace host without a window: the colour rule is fixed for the whole run,
// nothing is drawn, the button moments change nothing but "no more edges",
// which the caller's loop waits for. Progress reports and the event pump are
// left to the caller.

#include "tracer/TraceHost.h"

namespace quorvel {

class HeadlessTraceHost : public TraceHost {
 public:
  explicit HeadlessTraceHost(const ColourRule& rule) : rule_(rule) {}

  ColourRule CurrentColourRule() const override { return rule_; }

  Colour CurrentLineColour() const override { return 0; }
  void DrawLine(Coord, Coord, Colour) override {}
  void ClearDrawing() override {}

  void OnTracingStarting() override {}
  void OnGridReady() override {}
  void OnOutlineAccepted() override {}
  void OnNoMoreEdges() override { noMoreEdges_ = true; }

  // True once a walk has found no outline left.
  bool NoMoreEdges() const { return noMoreEdges_; }

 private:
  ColourRule rule_;
  bool noMoreEdges_ = false;
};

}  // namespace quorvel
