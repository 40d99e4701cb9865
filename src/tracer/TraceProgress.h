#pragma once
// How far the trace cycle has come, reported as data: the window words it
// for its status line, the command line draws its progress bar from it.

namespace quorvel {

struct TraceProgress {
  enum class Phase {
    ReadingPicture,  // the mask pass has read `column`; the area's right edge is `lastColumn`
    ResolvingEdges,  // edge resolution begins
    Walking,         // the first walk of an outline has found it
    Retrying,        // a retry walks it again: `attempt` (2 for the first retry) of `junctions`
    OutlineDone,     // the walks of the current outline are over
    NoMoreEdges,     // no rim is left to walk
    ExactOffered,    // exact mode offers outline `number` of `count`, traced in `bands` bands of rows
  };

  Phase phase = Phase::ReadingPicture;
  int column = 0;
  int lastColumn = 0;
  long attempt = 0;
  long junctions = 0;
  long number = 0;
  long count = 0;
  int bands = 1;

  static TraceProgress Reading(int column, int lastColumn) {
    return {Phase::ReadingPicture, column, lastColumn, 0, 0, 0, 0};
  }
  static TraceProgress Resolving() { return {Phase::ResolvingEdges, 0, 0, 0, 0, 0, 0}; }
  static TraceProgress Walk() { return {Phase::Walking, 0, 0, 0, 0, 0, 0}; }
  static TraceProgress Retry(long attempt, long junctions) { return {Phase::Retrying, 0, 0, attempt, junctions, 0, 0}; }
  static TraceProgress Done() { return {Phase::OutlineDone, 0, 0, 0, 0, 0, 0}; }
  static TraceProgress NoneLeft() { return {Phase::NoMoreEdges, 0, 0, 0, 0, 0, 0}; }
  static TraceProgress Exact(long number, long count, int bands = 1) {
    return {Phase::ExactOffered, 0, 0, 0, 0, number, count, bands};
  }

  // While reading: column / lastColumn * 100 in whole percent, rounded down,
  // the division first. Columns count from the surface's left edge, not the
  // area's, so a selection starts part way. A single column at 0 is the
  // last one: 100.
  long PercentRead() const;

  friend bool operator==(const TraceProgress& a, const TraceProgress& b) {
    return a.phase == b.phase && a.column == b.column && a.lastColumn == b.lastColumn && a.attempt == b.attempt &&
           a.junctions == b.junctions && a.number == b.number && a.count == b.count && a.bands == b.bands;
  }
  friend bool operator!=(const TraceProgress& a, const TraceProgress& b) { return !(a == b); }
};

}  // namespace quorvel
