#include "tracer/VisibleRectangles.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// A run of visible pixels [from, to) in one row.
struct Run {
  int from;
  int to;
};

// The runs of one row, in mask columns.
void FindRuns(const uint8_t* row, int width, std::vector<Run>& runs) {
  runs.clear();
  int x = 0;
  while (x < width) {
    while (x < width && row[x] == 0) ++x;
    if (x == width) return;
    const int from = x;
    while (x < width && row[x] != 0) ++x;
    runs.push_back(Run{from, x});
  }
}

// A rectangle still growing downwards: its columns, its top row, and where
// it lands in the result, which is ordered by the row the rectangle opened in.
struct OpenRectangle {
  Run columns;
  int top;
  std::size_t slot;
};

struct Rectangle {
  int left;
  int top;
  int right;   // one past the last column
  int bottom;  // one past the last row
};

class RectangleBuilder {
 public:
  // Takes the runs of row `y`: a run that matches an open rectangle's
  // columns extends it; every other open rectangle ends above this row.
  void AddRow(int y, const std::vector<Run>& runs) {
    next_.clear();
    std::size_t open = 0;
    for (const Run& run : runs) {
      // Open rectangles and runs are both ordered from left to right.
      while (open < open_.size() && open_[open].columns.to <= run.from) Close(open_[open++], y);
      if (open < open_.size() && open_[open].columns.from == run.from && open_[open].columns.to == run.to) {
        next_.push_back(open_[open++]);
        continue;
      }
      while (open < open_.size() && open_[open].columns.from < run.to) Close(open_[open++], y);
      next_.push_back(OpenRectangle{run, y, rectangles_.size()});
      rectangles_.push_back(Rectangle{run.from, y, run.to, y});
    }
    while (open < open_.size()) Close(open_[open++], y);
    open_.swap(next_);
  }

  std::vector<Rectangle> Finish(int bottom) {
    for (const OpenRectangle& rectangle : open_) Close(rectangle, bottom);
    open_.clear();
    return std::move(rectangles_);
  }

 private:
  void Close(const OpenRectangle& rectangle, int bottom) { rectangles_[rectangle.slot].bottom = bottom; }

  std::vector<OpenRectangle> open_;
  std::vector<OpenRectangle> next_;
  std::vector<Rectangle> rectangles_;
};

}  // namespace

PolygonList TraceVisibleRectangles(int left, int top, int width, int height, const MaskRowReader& readRow) {
  RectangleBuilder builder;
  std::vector<uint8_t> buffer(static_cast<std::size_t>(width > 0 ? width : 0));
  std::vector<Run> runs;
  for (int y = 0; y < height; ++y) {
    FindRuns(readRow(y, buffer.data()), width, runs);
    builder.AddRow(y, runs);
  }
  PolygonList polygons;
  for (const Rectangle& r : builder.Finish(height)) {
    const int x0 = left + r.left;
    const int y0 = top + r.top;
    const int x1 = left + r.right;
    const int y1 = top + r.bottom;
    const Coord corners[] = {MakeCoord(x0, y0), MakeCoord(x1, y0), MakeCoord(x1, y1), MakeCoord(x0, y1)};
    polygons.Append(PolygonView(corners, 4));
  }
  return polygons;
}

}  // namespace quorvel
