#include "region/ScanFill.h"

#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// ceil(num / den) and floor(num / den) for den > 0, in exact integer arithmetic.
int64_t CeilDiv(int64_t num, int64_t den) { return num / den + ((num % den > 0) ? 1 : 0); }
int64_t FloorDiv(int64_t num, int64_t den) { return num / den - ((num % den < 0) ? 1 : 0); }

// One edge, its upper end first, in the mask's own rows and columns. Where
// it meets row y it lies at x0 + ceil((y - y0) * dx / dy), the first whole x
// at or right of the exact crossing. Its column is that x held to
// [0, width]: column 0 also takes every crossing left of the mask (each
// counts for every pixel of the row alike), column `width` every crossing
// at or past the right edge (it counts for none).
struct Edge {
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t dx = 0;
  int32_t dy = 0;       // > 0
  int32_t endRow = 0;   // the first row it no longer crosses
  int32_t column = -1;  // -1 until its first row
  int32_t winding = 0;  // +1 running down the screen, -1 up
  int32_t polygon = 0;
};

class Sweep {
 public:
  Sweep(ScanRule rule, int width, int height, std::size_t polygonCount)
      : rule_(rule), width_(width), waiting_(static_cast<std::size_t>(height)),
        columnSums_(static_cast<std::size_t>(width) + 1, 0) {
    if (rule_ == ScanRule::UnionAlternates) {
      spanStart_.reserve(polygonCount);
      spanCount_.assign(polygonCount, 0);
      changed_.assign(polygonCount, 0);
    }
  }

  // Before the edges of each polygon, in order.
  void StartPolygon() {
    if (rule_ == ScanRule::UnionAlternates) spanStart_.push_back(spanRoom_);
  }

  // Takes the edge a -> b of the current polygon; a vertex counts for the
  // edge that leaves it downwards, so a vertex two edges share is crossed
  // once, and a horizontal edge crosses no row.
  void AddEdge(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
    if (ay == by) return;
    Edge edge;
    edge.winding = by > ay ? 1 : -1;
    if (by < ay) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    const int64_t first = std::max<int64_t>(ay, 0);
    edge.endRow = static_cast<int32_t>(std::min<int64_t>(by, static_cast<int64_t>(waiting_.size())));
    if (first >= edge.endRow) return;
    edge.x0 = static_cast<int32_t>(ax);
    edge.y0 = static_cast<int32_t>(ay);
    edge.dx = static_cast<int32_t>(bx - ax);
    edge.dy = static_cast<int32_t>(by - ay);
    if (rule_ == ScanRule::UnionAlternates) {
      edge.polygon = static_cast<int32_t>(spanStart_.size() - 1);
      ++spanRoom_;
    }
    waiting_[static_cast<std::size_t>(first)].push_back(edge);
  }

  void Run(RegionMask& region) {
    span_.resize(static_cast<std::size_t>(spanRoom_));
    const int height = static_cast<int>(waiting_.size());
    for (int row = 0; row < height; ++row) {
      // Taken out of the queue, so that it is freed once the row is read;
      // each edge moves on by value to the row of its next change.
      std::vector<Edge> due = std::move(waiting_[static_cast<std::size_t>(row)]);
      if (rule_ == ScanRule::UnionAlternates) SortByPolygon(due);
      for (Edge edge : due) Step(edge, row);
      if (rule_ == ScanRule::UnionAlternates) RespanChangedPolygons();
      FillRow(region.inside.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_));
    }
  }

 private:
  // Each polygon's edges together, so that its span is fetched once a row.
  // A row's list is a few runs already in order (the edges that start
  // there, added polygon by polygon, then those moved on from each earlier
  // row in the order that row had), so runs are merged pairwise.
  static void SortByPolygon(std::vector<Edge>& edges) {
    const auto byPolygon = [](const Edge& a, const Edge& b) { return a.polygon < b.polygon; };
    std::vector<std::size_t> runStarts{0};
    for (std::size_t i = 1; i < edges.size(); ++i) {
      if (edges[i].polygon < edges[i - 1].polygon) runStarts.push_back(i);
    }
    runStarts.push_back(edges.size());
    while (runStarts.size() > 2) {
      std::vector<std::size_t> merged{0};
      for (std::size_t r = 2; r < runStarts.size(); r += 2) {
        std::inplace_merge(edges.begin() + static_cast<std::ptrdiff_t>(runStarts[r - 2]),
                           edges.begin() + static_cast<std::ptrdiff_t>(runStarts[r - 1]),
                           edges.begin() + static_cast<std::ptrdiff_t>(runStarts[r]), byPolygon);
        merged.push_back(runStarts[r]);
      }
      if (merged.back() != edges.size()) merged.push_back(edges.size());
      runStarts = std::move(merged);
    }
  }

  int32_t ColumnAt(const Edge& edge, int row) const {
    const int64_t x = edge.x0 + CeilDiv(static_cast<int64_t>(row - edge.y0) * edge.dx, edge.dy);
    return static_cast<int32_t>(std::clamp<int64_t>(x, 0, width_));
  }

  // The first row after `row` where the edge's column changes, or its end row.
  int64_t NextChange(const Edge& edge, int row) const {
    int64_t next = edge.endRow;
    const bool moves = (edge.dx > 0 && edge.column < width_) || (edge.dx < 0 && edge.column > 0);
    if (moves && std::abs(edge.dx) >= edge.dy) {
      next = row + 1;  // at least one column a row: no division needed
    } else if (edge.dx > 0 && edge.column < width_) {
      // First y with x0 + ceil((y - y0) dx / dy) >= column + 1.
      const int64_t k = static_cast<int64_t>(edge.column) + 1 - edge.x0;
      next = edge.y0 + FloorDiv((k - 1) * edge.dy, edge.dx) + 1;
    } else if (edge.dx < 0 && edge.column > 0) {
      // First y with x0 + ceil((y - y0) dx / dy) <= column - 1.
      const int64_t k = static_cast<int64_t>(edge.column) - 1 - edge.x0;
      next = edge.y0 + CeilDiv(-k * edge.dy, -static_cast<int64_t>(edge.dx));
    }
    return std::clamp<int64_t>(next, row + 1, edge.endRow);
  }

  void Step(Edge& edge, int row) {
    const int32_t column = row == edge.endRow ? -1 : ColumnAt(edge, row);
    if (rule_ == ScanRule::UnionAlternates) {
      MoveInPolygon(edge, column);
    } else {
      if (edge.column >= 0) columnSums_[static_cast<std::size_t>(edge.column)] -= edge.winding;
      if (column >= 0) columnSums_[static_cast<std::size_t>(column)] += edge.winding;
    }
    edge.column = column;
    if (column < 0) return;
    const int64_t next = NextChange(edge, row);
    if (next < static_cast<int64_t>(waiting_.size())) waiting_[static_cast<std::size_t>(next)].push_back(edge);
  }

  // Under UnionAlternates each polygon keeps the columns of its active
  // edges sorted (its span, in span_ from spanStart_ on). A polygon's
  // part of the column sums is taken away before its first change in a row
  // and added back once the row's edges have moved. Columns move little
  // from one row to the next, so each change shifts few of them.
  void MoveInPolygon(const Edge& edge, int32_t column) {
    const std::size_t polygon = static_cast<std::size_t>(edge.polygon);
    const auto first = span_.begin() + spanStart_[polygon];
    int32_t& count = spanCount_[polygon];
    if (!changed_[polygon]) {
      AddSpan(first, count, -1);
      changed_[polygon] = 1;
      changedPolygons_.push_back(edge.polygon);
    }
    auto place = edge.column < 0 ? first + count++ : std::lower_bound(first, first + count, edge.column);
    if (column < 0) {
      std::move(place + 1, first + count, place);
      --count;
      return;
    }
    // Moves the free place to where `column` keeps the span sorted.
    while (place != first && *(place - 1) > column) {
      *place = *(place - 1);
      --place;
    }
    while (place + 1 != first + count && *(place + 1) < column) {
      *place = *(place + 1);
      ++place;
    }
    *place = column;
  }

  // A polygon filled by Alternate covers [c0, c1), [c2, c3), ... between its
  // sorted crossing columns: +1 at each even one, -1 at each odd one.
  void RespanChangedPolygons() {
    for (const int32_t p : changedPolygons_) {
      const std::size_t polygon = static_cast<std::size_t>(p);
      AddSpan(span_.begin() + spanStart_[polygon], spanCount_[polygon], +1);
      changed_[polygon] = 0;
    }
    changedPolygons_.clear();
  }

  void AddSpan(std::vector<int32_t>::iterator columns, int32_t count, int sign) {
    for (int32_t i = 0; i < count; ++i) {
      columnSums_[static_cast<std::size_t>(columns[i])] += (i % 2 == 0) ? sign : -sign;
    }
  }

  void FillRow(uint8_t* row) const {
    int32_t count = 0;
    for (int x = 0; x < width_; ++x) {
      count += columnSums_[static_cast<std::size_t>(x)];
      const bool inside = rule_ == ScanRule::Winding ? count != 0
                          : rule_ == ScanRule::Alternate ? (count & 1) != 0
                                                         : count > 0;
      if (inside) row[x] = 1;
    }
  }

  ScanRule rule_;
  int width_;
  std::vector<std::vector<Edge>> waiting_;  // per row, the edges whose column changes there
  std::vector<int32_t> columnSums_;         // per column, the sum the crossings there add
  // UnionAlternates only: per polygon where its span starts, how many
  // columns it holds and whether it changed in this row; the spans.
  int32_t spanRoom_ = 0;
  std::vector<int32_t> spanStart_;
  std::vector<int32_t> spanCount_;
  std::vector<char> changed_;
  std::vector<int32_t> changedPolygons_;
  std::vector<int32_t> span_;
};

}  // namespace

void ScanFill(const PolygonList& polygons, ScanRule rule, int scale, RegionMask& region) {
  if (region.width <= 0 || region.height <= 0) return;
  Sweep sweep(rule, region.width, region.height, polygons.size());
  for (const PolygonView polygon : polygons) {
    sweep.StartPolygon();
    if (polygon.size() < 3) continue;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Coord a = polygon[i];
      const Coord b = polygon[(i + 1) % polygon.size()];
      sweep.AddEdge(int64_t{a.X} * scale - region.left, int64_t{a.Y} * scale - region.top,
                    int64_t{b.X} * scale - region.left, int64_t{b.Y} * scale - region.top);
    }
  }
  sweep.Run(region);
}

}  // namespace quorvel
