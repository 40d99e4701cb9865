#pragma once
// The status line for the trace cycle's progress: the window and the page
// show the same words.

#include <string>

#include "tracer/TraceProgress.h"

namespace quorvel {

// "Reading Bitmap...  (P% done)", "Resolving Edges...", "Tracing Edges...",
// "Tracing Edges (Attempt N of M possibles)...", "Done.",
// "No more edges to trace." or, for exact outlines, "Exact outline N of M."
// with a note where they pass the region file's 16-bit counts.
std::string StatusText(const TraceProgress& progress);

}  // namespace quorvel
