#pragma once
// The window's status line for the trace cycle's progress.

#include <QString>

#include "grid/TraceProgress.h"

namespace quorvel {

// "Reading Bitmap...  (P% done)", "Resolving Edges...", "Tracing Edges...",
// "Tracing Edges (Attempt N of M possibles)...", "Done.",
// "No more edges to trace." or, for exact outlines, "Exact outline N of M.".
QString StatusText(const TraceProgress& progress);

}  // namespace quorvel
