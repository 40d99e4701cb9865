#pragma once
// The trace cycle's host on the command line: its progress reports drive the
// progress bar.

#include "cli/ProgressBar.h"
#include "tracer/HeadlessTraceHost.h"

namespace quorvel {

class CliTraceHost : public HeadlessTraceHost {
 public:
  CliTraceHost(const ColourRule& rule, ProgressBar& progress) : HeadlessTraceHost(rule), progress_(progress) {}

  void ReportProgress(const TraceProgress& progress) override;
  void PumpEvents() override {}

 private:
  ProgressBar& progress_;
};

}  // namespace quorvel
