#pragma once
// The window's status line for the trace cycle's progress.

#include <QString>

#include "grid/TraceProgress.h"

namespace quorvel {

// "Reading Bitmap...  (P% done)", "Resolving Edges...", "Tracing Edges...",
// "Tracing Edges (Attempt N of M possibles)...", "Done." or
// "No more edges to trace.".
QString StatusText(const TraceProgress& progress);

}  // namespace quorvel
