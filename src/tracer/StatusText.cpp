/*
 * Turns a TraceProgress into the status line's words, one case per phase, and adds a note to an
 * exact outline's line when the outlines pass the region file's count limit.
 */
#include "tracer/StatusText.h"

#include "tracer/ExactTracer.h"

namespace quorvel {
namespace {

// What the region file's 16-bit counts mean for the outlines on offer.
std::string CountNote(const TraceProgress& progress) {
  // A split into several bands wins over the polygon-count note, so at most one note is ever
  // added.
  if (progress.bands > 1) {
    return " (shapes cut into " + std::to_string(progress.bands) + " bands: a polygon holds at most " +
           std::to_string(kRegionCountLimit) + " points)";
  }
  // Reached only with a single band; with no note needed the empty string leaves the line
  // unchanged.
  if (progress.count > static_cast<long>(kRegionCountLimit)) {
    return " (more than " + std::to_string(kRegionCountLimit) + " polygons: some players count them in 16 bits)";
  }
  return std::string();
}

}  // namespace

std::string StatusText(const TraceProgress& progress) {
  using Phase = TraceProgress::Phase;
  switch (progress.phase) {
    case Phase::ReadingPicture:
      return "Reading Bitmap...  (" + std::to_string(progress.PercentRead()) + "% done)";
    case Phase::ResolvingEdges:
      return "Resolving Edges...";
    case Phase::Walking:
      return "Tracing Edges...";
    case Phase::Retrying:
      return "Tracing Edges (Attempt " + std::to_string(progress.attempt) + " of " +
             std::to_string(progress.junctions) + " possibles)...";
    case Phase::OutlineDone:
      return "Done.";
    case Phase::NoMoreEdges:
      return "No more edges to trace.";
    case Phase::ExactOffered:
      return "Exact outline " + std::to_string(progress.number) + " of " + std::to_string(progress.count) +
             CountNote(progress) + ".";
  }
  // Reached only for a phase value outside the named cases, since every case returns.
  return std::string();
}

}  // namespace quorvel
