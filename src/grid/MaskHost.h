#pragma once
// What the mask pass needs from outside: the colour rule (read afresh for
// every column), a report of its progress and a chance for pending window
// events to run. The trace cycle gives it its own host's (MaskPassHost).

#include "grid/ColourRule.h"
#include "grid/MaskProgress.h"

namespace quorvel {

class MaskHost {
 public:
  virtual ~MaskHost() = default;
  virtual ColourRule CurrentColourRule() const = 0;
  virtual void ReportProgress(const MaskProgress& progress) = 0;
  virtual void PumpEvents() = 0;
};

}  // namespace quorvel
