#pragma once
// The trace cycle's host on the command line: the status texts drive the
// progress bar and count the walks.

#include <string>

#include "cli/CliOptions.h"
#include "cli/ProgressBar.h"
#include "tracer/HeadlessTraceHost.h"

namespace quorvel {

class CliTraceHost : public HeadlessTraceHost {
 public:
  CliTraceHost(ColourMode mode, Colour colour, ProgressBar& progress)
      : HeadlessTraceHost(mode == ColourMode::Transparent, colour), progress_(progress) {}

  void SetStatus(const std::string& text) override;
  void PumpEvents() override {}

  // The walks begun since the last call: every walk that finds an outline
  // announces itself with a "Tracing Edges" status before it moves.
  int TakeWalkCount();

 private:
  ProgressBar& progress_;
  int walks_ = 0;
};

}  // namespace quorvel
