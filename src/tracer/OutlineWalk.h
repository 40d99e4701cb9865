#pragma once
// The outline walk: finds the next rim left in the grid and follows it once,
// turning it into an outline whose vertices sit only where the rim changes
// course. A straight run of pixels is one segment, and so is a staircase of
// equal runs joined diagonally.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "grid/TraceGrid.h"
#include "tracer/Junctions.h"
#include "tracer/Outline.h"
#include "tracer/TraceHost.h"

namespace quorvel {

// Counters over every walk since they were reset, so that a measurement
// can tell the cost of retries from the cost of the outlines themselves.
struct WalkStats {
  int64_t Walks = 0;         // walks that found an outline: first walks and retries
  int64_t Retries = 0;       // of those, retries (counted by the trace cycle)
  int64_t PixelsWalked = 0;  // pixels cleared by runs and stairs, again on every walk
  int64_t PixelsTakenOver = 0;  // of those, pixels a retry took over from the walk before
};

// Where a walk stood at one of its vertices.
struct VertexCheckpoint {
  Coord Position;
  bool Diverted = false;        // a diverting junction sent the walk on from here
  std::size_t GridChanges = 0;  // the grid's ChangeCount() on arrival
  int64_t PixelsBefore = 0;     // pixels the walk had cleared on arrival
};

// The last walk of an outline, kept so that a retry can take over the part
// it would walk the same way.
struct WalkRecord {
  std::vector<VertexCheckpoint> Vertices;  // every vertex visited, the dropped last one too
  bool FromSavedCopy = false;              // the walk began on the grid's saved copy, unchanged
  uint64_t GridHistory = 0;                // the grid's HistoryNumber() at its end
  std::size_t GridChanges = 0;             // the grid's ChangeCount() at its end
  std::size_t Junctions = 0;               // the size of Possibles at its end
};

// What the walks of one outline share with the trace cycle.
struct OutlineState {
  Outline TracePoints;        // the outline of the last walk
  JunctionList Possibles;     // junctions met by this outline's walks
  bool RetryPending = false;  // the last walk asks to be traced again
  int16_t AttemptIndex = 0;   // retries already made for this outline
  WalkStats Stats;
  WalkRecord LastWalk;
};

// Walks the next outline once. Starts at the first Solid pixel in row
// order, dropping lone pixels on the way; clears every pixel it passes
// (pixels of an unfinished stair are set back); appends each vertex to
// TracePoints and draws the segment to it at once in the host's line colour,
// read at the start; appends junctions it meets for the first time; at
// diverting junctions clears the neighbour it would choose first. At the end
// it drops the last vertex, draws the closing line and sets RetryPending:
// True while fewer retries were made than junctions are recorded, unless the
// walk ended next to its first vertex. With no Solid pixel left it reports
// that no outline is left and leaves TracePoints empty.
void TraceEdges(TraceGrid& grid, OutlineState& state, TraceHost& host);

// Walks the outline again from the grid's saved copy: the same as
// RestoreSolids followed by TraceEdges, in every result and host call.
// Possibles must hold what the walks of this outline recorded. When the
// last walk began on that saved copy and since then only the junctions'
// Divert flags have changed, the walk repeats it exactly up to
// the first vertex where the junction found there now diverts otherwise
// (it meets no new junction on the way); those vertices are taken over
// (their lines drawn again in order, the grid set back only to where it
// stood there) and the walk goes on from that vertex.
void RetraceEdges(TraceGrid& grid, OutlineState& state, TraceHost& host);

// Appends p to the outline and draws the line to it from the previous vertex.
inline void AddTracePoint(Outline& tracePoints, Coord p, Colour lineColour, TraceHost& host) {
  tracePoints.push_back(p);
  if (tracePoints.size() > 1) host.DrawLine(tracePoints[tracePoints.size() - 2], p, lineColour);
}

void ClearTracePoints(Outline& tracePoints);

}  // namespace quorvel
