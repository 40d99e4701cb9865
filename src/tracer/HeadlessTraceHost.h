#pragma once
// A trace host without a window: the colour rule is fixed for the whole run
// and nothing is drawn. Progress reports and the event pump are left to the
// caller.

#include "tracer/TraceHost.h"

namespace quorvel {

class HeadlessTraceHost : public TraceHost {
 public:
  explicit HeadlessTraceHost(const ColourRule& rule) : rule_(rule) {}

  ColourRule CurrentColourRule() const override { return rule_; }

  Colour CurrentLineColour() const override { return 0; }
  void DrawLine(Coord, Coord, Colour) override {}
  void ClearDrawing() override {}

 private:
  ColourRule rule_;
};

}  // namespace quorvel
