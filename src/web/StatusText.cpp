/*
 * Turns a trace progress report into the status line's text, one fixed wording per phase; only the
 * reading, retrying and exact-outline phases fill in numbers taken from the report.
 */
#include "web/StatusText.h"

namespace quorvel {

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
      return "Exact outline " + std::to_string(progress.number) + " of " + std::to_string(progress.count) + ".";
  }
  // A phase value outside the listed ones gives an empty status line.
  return std::string();
}

}  // namespace quorvel
