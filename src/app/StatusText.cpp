#include "app/StatusText.h"

#include "tracer/ExactTracer.h"

namespace quorvel {

QString StatusText(const TraceProgress& progress) {
  using Phase = TraceProgress::Phase;
  switch (progress.phase) {
    case Phase::ReadingPicture:
      return QStringLiteral("Reading Bitmap...  (%1% done)").arg(progress.PercentRead());
    case Phase::ResolvingEdges:
      return QStringLiteral("Resolving Edges...");
    case Phase::Walking:
      return QStringLiteral("Tracing Edges...");
    case Phase::Retrying:
      return QStringLiteral("Tracing Edges (Attempt %1 of %2 possibles)...").arg(progress.attempt).arg(progress.junctions);
    case Phase::OutlineDone:
      return QStringLiteral("Done.");
    case Phase::NoMoreEdges:
      return QStringLiteral("No more edges to trace.");
    case Phase::ExactOffered:
      if (progress.bands > 1) {
        return QStringLiteral("Exact outline %1 of %2 (shapes cut into %3 bands: a polygon holds at most %4 points).")
            .arg(progress.number)
            .arg(progress.count)
            .arg(progress.bands)
            .arg(kRegionCountLimit);
      }
      return QStringLiteral("Exact outline %1 of %2.").arg(progress.number).arg(progress.count);
  }
  return QString();
}

}  // namespace quorvel
