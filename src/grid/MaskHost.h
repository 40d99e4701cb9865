#pragma once
// What the mask pass needs from outside: the colour rule (read afresh for
// every column), a report of its progress and a chance for pending window
// events to run. The window implements it with its controls, the command line and the
// tests with plain objects.

#include "grid/ColourRule.h"
#include "grid/TraceProgress.h"

namespace quorvel {

class MaskHost {
 public:
  virtual ~MaskHost() = default;
  virtual ColourRule CurrentColourRule() const = 0;
  virtual void ReportProgress(const TraceProgress& progress) = 0;
  virtual void PumpEvents() = 0;
};

}  // namespace quorvel
