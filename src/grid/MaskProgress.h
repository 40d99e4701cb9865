#pragma once
// How far the mask pass has come, as far as the pass itself knows: the
// columns of the area read so far, then the start of edge resolution. The
// trace cycle words it as its own progress.

namespace quorvel {

struct MaskProgress {
  int column = 0;      // the column just read
  int lastColumn = 0;  // the area's right edge
  bool resolvingEdges = false;  // every column is read; edge resolution begins

  static MaskProgress ColumnRead(int column, int lastColumn) { return {column, lastColumn, false}; }
  static MaskProgress Resolving() { return {0, 0, true}; }

  friend bool operator==(const MaskProgress& a, const MaskProgress& b) {
    return a.column == b.column && a.lastColumn == b.lastColumn && a.resolvingEdges == b.resolvingEdges;
  }
};

}  // namespace quorvel
