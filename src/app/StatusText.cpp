/*
 * StatusText turns the trace cycle's progress into the status line's text, choosing the words by
 * phase. For an exact outline it adds a note when the outlines on offer run into the limit the
 * region file's counts impose. The note about bands takes precedence over the note about the
 * polygon count.
 */
#include "app/StatusText.h"

#include "tracer/ExactTracer.h"

namespace quorvel {
namespace {

// What the region file's 16-bit counts mean for the outlines on offer.
QString CountNote(const TraceProgress& progress) {
  // Shapes cut into more than one band get the band note, even when the polygon count is also
  // above the limit.
  if (progress.bands > 1) {
    return QStringLiteral(" (shapes cut into %1 bands: a polygon holds at most %2 points)")
        .arg(progress.bands)
        .arg(kRegionCountLimit);
  }
  // The limit is cast to the count's type before comparing.
  if (progress.count > static_cast<long>(kRegionCountLimit)) {
    return QStringLiteral(" (more than %1 polygons: some players count them in 16 bits)").arg(kRegionCountLimit);
  }
  return QString();
}

}  // namespace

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
      return QStringLiteral("Exact outline %1 of %2%3.").arg(progress.number).arg(progress.count).arg(CountNote(progress));
  }
  // Reached only by a phase value outside those listed.
  return QString();
}

}  // namespace quorvel
