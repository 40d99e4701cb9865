#include "regionfile/Rasterise.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quorvel {
namespace {

// Where an edge meets a pixel row: the first whole x at or right of the
// exact crossing, and +1 for an edge that runs down the screen, -1 for one
// that runs up. A pixel x is past the crossing when x >= X, so a pixel on a
// left edge lies inside and one on a right edge outside.
struct Crossing {
  int X;
  int Winding;
};

// ceil(num / den) for den > 0, in exact integer arithmetic.
int64_t CeilDiv(int64_t num, int64_t den) {
  const int64_t quotient = num / den;
  return quotient + ((num % den > 0) ? 1 : 0);
}

// Adds the crossings of the edge a -> b with every row of [top, bottom).
// An edge covers the rows y with min(a.Y, b.Y) <= y < max(a.Y, b.Y): a
// vertex counts for the edge that leaves it downwards, so a vertex shared by
// two edges is crossed once, and horizontal edges cover no row.
void AddEdgeCrossings(Coord a, Coord b, int top, int bottom, std::vector<std::vector<Crossing>>& rows) {
  if (a.Y == b.Y) return;
  const int winding = b.Y > a.Y ? 1 : -1;
  if (b.Y < a.Y) std::swap(a, b);
  const int64_t dx = b.X - a.X;
  const int64_t dy = b.Y - a.Y;
  const int first = std::max<int>(a.Y, top);
  const int last = std::min<int>(b.Y, bottom);
  for (int y = first; y < last; ++y) {
    const int64_t x = a.X + CeilDiv((y - a.Y) * dx, dy);
    rows[static_cast<std::size_t>(y - top)].push_back(Crossing{static_cast<int>(x), winding});
  }
}

bool IsInside(int count, FillRule rule) { return rule == FillRule::Winding ? count != 0 : (count & 1) != 0; }

// Marks the pixels of one row that lie inside: sweeping left to right, the
// count (winding sum or crossing total) after all crossings at or left of x
// decides pixel x.
void FillRow(std::vector<Crossing>& crossings, FillRule rule, int left, int width, uint8_t* row) {
  std::sort(crossings.begin(), crossings.end(), [](const Crossing& p, const Crossing& q) { return p.X < q.X; });
  const int right = left + width;
  int count = 0;
  for (std::size_t i = 0; i < crossings.size(); ++i) {
    count += rule == FillRule::Winding ? crossings[i].Winding : 1;
    if (!IsInside(count, rule) || i + 1 == crossings.size()) continue;
    const int from = std::max(crossings[i].X, left);
    const int to = std::min(crossings[i + 1].X, right);
    for (int x = from; x < to; ++x) row[x - left] = 1;
  }
}

}  // namespace

RegionMask RasterisePolygons(const PolygonList& polygons, FillRule rule, int left, int top, int width,
                             int height) {
  RegionMask mask;
  mask.left = left;
  mask.top = top;
  mask.width = std::max(width, 0);
  mask.height = std::max(height, 0);
  mask.inside.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);

  std::vector<std::vector<Crossing>> rows(static_cast<std::size_t>(mask.height));
  for (const PolygonView polygon : polygons) {
    if (polygon.size() < 3) continue;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      AddEdgeCrossings(polygon[i], polygon[(i + 1) % polygon.size()], top, top + mask.height, rows);
    }
  }
  for (int y = 0; y < mask.height; ++y) {
    FillRow(rows[static_cast<std::size_t>(y)], rule, left, mask.width,
            mask.inside.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width));
  }
  return mask;
}

void AddPolygonPixels(PolygonView polygon, FillRule rule, RegionMask& region) {
  if (polygon.size() < 3) return;
  int top = polygon[0].Y;
  int bottom = polygon[0].Y;
  for (const Coord& p : polygon) {
    top = std::min<int>(top, p.Y);
    bottom = std::max<int>(bottom, p.Y);
  }
  top = std::max(top, region.top);
  bottom = std::min(bottom, region.top + region.height);
  if (top >= bottom) return;
  std::vector<std::vector<Crossing>> rows(static_cast<std::size_t>(bottom - top));
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    AddEdgeCrossings(polygon[i], polygon[(i + 1) % polygon.size()], top, bottom, rows);
  }
  for (int y = top; y < bottom; ++y) {
    FillRow(rows[static_cast<std::size_t>(y - top)], rule, region.left, region.width,
            region.inside.data() + static_cast<std::size_t>(y - region.top) * static_cast<std::size_t>(region.width));
  }
}

}  // namespace quorvel
