#pragma once
// A trace host as the mask pass sees it: the same colour rule and event
// pump, the pass's progress told as the tracer's.

#include "grid/MaskHost.h"
#include "tracer/TraceHost.h"

namespace quorvel {

class MaskPassHost final : public MaskHost {
 public:
  explicit MaskPassHost(TraceHost& host) : host_(host) {}

  ColourRule CurrentColourRule() const override { return host_.CurrentColourRule(); }
  void ReportProgress(const MaskProgress& progress) override {
    host_.ReportProgress(progress.resolvingEdges ? TraceProgress::Resolving()
                                                 : TraceProgress::Reading(progress.column, progress.lastColumn));
  }
  void PumpEvents() override { host_.PumpEvents(); }

 private:
  TraceHost& host_;
};

}  // namespace quorvel
