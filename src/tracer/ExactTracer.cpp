#include "tracer/ExactTracer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "grid/VisiblePixels.h"
#include "tracer/BoundaryRings.h"
#include "tracer/JoinedOutlines.h"
#include "tracer/VisibleRectangles.h"

namespace quorvel {
namespace {

std::size_t MostVertices(const PolygonList& polygons) {
  std::size_t most = 0;
  for (const PolygonView polygon : polygons) most = std::max(most, polygon.size());
  return most;
}

// The rows [first, first + count) of `mask`, as a mask of their own.
RegionMask BandOf(const RegionMask& mask, int first, int count) {
  const std::size_t width = static_cast<std::size_t>(mask.width);
  const auto begin = mask.inside.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(first) * width);
  return RegionMask{mask.left, mask.top + first, mask.width, count,
                    {begin, begin + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(count) * width)}};
}

// The joined outlines of `visible`, cut into bands of rows of equal height
// until every polygon fits: as many as the largest polygon needs at half
// the limit each, so that one more pass mostly suffices. Pixels on either
// side of a cut between bands lie in different polygons, each holding
// exactly its own pixels and all running the same way round, so the bands
// read as the whole did under the same readings. A band of one row holds
// single runs: four vertices each.
PolygonList TraceOutlineBands(const RegionMask& visible, OutlineEdges edges, const RowObserver& observe,
                              int& bands) {
  PolygonList polygons = TraceJoinedOutlines(visible, edges, observe);
  const std::size_t most = MostVertices(polygons);
  if (visible.height < 2 || most <= kRegionCountLimit) {
    ++bands;
    return polygons;
  }
  const std::size_t wanted = (2 * most + kRegionCountLimit - 1) / kRegionCountLimit;
  const int count = static_cast<int>(std::min<std::size_t>(wanted, static_cast<std::size_t>(visible.height)));
  polygons.Clear();
  for (int band = 0; band < count; ++band) {
    const int first = static_cast<int>(static_cast<int64_t>(visible.height) * band / count);
    const int end = static_cast<int>(static_cast<int64_t>(visible.height) * (band + 1) / count);
    for (const PolygonView polygon : TraceOutlineBands(BandOf(visible, first, end - first), edges, observe, bands)) {
      polygons.Append(polygon);
    }
  }
  return polygons;
}

}  // namespace

PolygonList TraceExact(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule,
                       ExactStyle style, int* bands, const RowObserver& observe) {
  int cut = 0;
  PolygonList polygons;
  if (style == ExactStyle::Rectangles) {
    const VisibleRows rows(surface, area, rule);
    polygons = TraceVisibleRectangles(area.AreaLeft, area.AreaTop, area.Width(), area.Height(),
                                      ObservedRows(RowsOf(rows), area.AreaTop, observe));
    cut = 1;
  } else {
    const OutlineEdges edges = style == ExactStyle::Outlines ? OutlineEdges::PixelEdges : OutlineEdges::Slanted;
    polygons = TraceOutlineBands(ReadVisibleMask(surface, area, rule), edges, observe, cut);
  }
  if (bands != nullptr) *bands = cut;
  return polygons;
}

}  // namespace quorvel
