/*
 * Computes the reading percentage shown on the status line.
 */
#include "tracer/TraceProgress.h"

#include <cmath>

namespace quorvel {

long TraceProgress::PercentRead() const {
  // Avoids dividing by zero.
  if (lastColumn == 0) return 100;
  return static_cast<long>(std::floor(static_cast<double>(column) / lastColumn * 100.0));
}

}  // namespace quorvel
