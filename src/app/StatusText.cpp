#include "app/StatusText.h"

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
      return QStringLiteral("Exact outline %1 of %2.").arg(progress.number).arg(progress.count);
  }
  return QString();
}

}  // namespace quorvel
