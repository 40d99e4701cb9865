#include "tracer/ExactTracer.h"

#include <algorithm>
#include <cstddef>

#include "grid/VisiblePixels.h"
#include "tracer/BoundaryRings.h"
#include "tracer/JoinedOutlines.h"
#include "tracer/VisibleRectangles.h"

namespace quorvel {
namespace {

bool FitTheVertexCount(const PolygonList& polygons) {
  return std::all_of(polygons.begin(), polygons.end(),
                     [](PolygonView polygon) { return polygon.size() <= kRegionCountLimit; });
}

// The rows [first, first + count) of `mask`, as a mask of their own.
RegionMask BandOf(const RegionMask& mask, int first, int count) {
  const std::size_t width = static_cast<std::size_t>(mask.width);
  const auto begin = mask.inside.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(first) * width);
  return RegionMask{mask.left, mask.top + first, mask.width, count,
                    {begin, begin + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(count) * width)}};
}

// The joined outlines of `visible`, halved into bands of rows until every
// polygon fits. Pixels on either side of a cut between bands lie in
// different polygons, each holding exactly its own pixels and all running
// the same way round, so the bands read as the whole did under the same
// readings. A band of one row holds single runs: four vertices each.
PolygonList TraceOutlineBands(const RegionMask& visible, OutlineEdges edges, int& bands) {
  PolygonList polygons = TraceJoinedOutlines(visible, edges);
  if (visible.height < 2 || FitTheVertexCount(polygons)) {
    ++bands;
    return polygons;
  }
  const int half = visible.height / 2;
  polygons = TraceOutlineBands(BandOf(visible, 0, half), edges, bands);
  for (const PolygonView polygon : TraceOutlineBands(BandOf(visible, half, visible.height - half), edges, bands)) {
    polygons.Append(polygon);
  }
  return polygons;
}

}  // namespace

PolygonList TraceExact(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule,
                       ExactStyle style, int* bands) {
  int cut = 0;
  PolygonList polygons;
  if (style == ExactStyle::Rectangles) {
    const VisibleRows rows(surface, area, rule);
    polygons = TraceVisibleRectangles(area.AreaLeft, area.AreaTop, area.Width(), area.Height(), RowsOf(rows));
    cut = 1;
  } else {
    const OutlineEdges edges = style == ExactStyle::Outlines ? OutlineEdges::PixelEdges : OutlineEdges::Slanted;
    polygons = TraceOutlineBands(ReadVisibleMask(surface, area, rule), edges, cut);
  }
  if (bands != nullptr) *bands = cut;
  return polygons;
}

}  // namespace quorvel
