#pragma once
// The trace cycle's host on the command line: its progress reports drive the
// progress bar.

#include "cli/CliOptions.h"
#include "cli/ProgressBar.h"
#include "tracer/HeadlessTraceHost.h"

namespace quorvel {

class CliTraceHost : public HeadlessTraceHost {
 public:
  CliTraceHost(ColourMode mode, Colour colour, ProgressBar& progress)
      : HeadlessTraceHost(mode == ColourMode::Transparent, colour), progress_(progress) {}

  void ReportProgress(const TraceProgress& progress) override;
  void PumpEvents() override {}

 private:
  ProgressBar& progress_;
};

}  // namespace quorvel
