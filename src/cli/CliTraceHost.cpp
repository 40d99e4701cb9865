#include "cli/CliTraceHost.h"

namespace quorvel {

void CliTraceHost::ReportProgress(const TraceProgress& progress) {
  switch (progress.phase) {
    case TraceProgress::Phase::ReadingPicture:
      progress_.Show("Reading the picture", static_cast<double>(progress.PercentRead()) / 100.0);
      break;
    case TraceProgress::Phase::ResolvingEdges:
      progress_.Show("Resolving edges...", std::nullopt);
      break;
    default:
      // The walks are shown outline by outline, by the loop that answers them.
      break;
  }
}

}  // namespace quorvel
