#include "tracer/ExactTracer.h"

#include <algorithm>
#include <cstddef>

#include "tracer/BoundaryRings.h"
#include "tracer/RingSimplifier.h"

namespace quorvel {

RegionMask ReadVisibleMask(const SurfaceImage& surface, const WorkingArea& area, bool transparentMode,
                           Colour chosen) {
  RegionMask mask{area.AreaLeft, area.AreaTop, area.Width(), area.Height(), {}};
  mask.inside.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
  // Only the bitmap's own pixels can be visible.
  const int left = std::max<int>(area.AreaLeft, 0);
  const int top = std::max<int>(area.AreaTop, 0);
  const int right = std::min<int>(area.AreaRight, surface.BitmapWidth() - 1);
  const int bottom = std::min<int>(area.AreaBottom, surface.BitmapHeight() - 1);
  for (int y = top; y <= bottom; ++y) {
    const uint32_t* row = surface.BitmapRow(y);
    uint8_t* flags = mask.inside.data() + static_cast<std::size_t>(y - mask.top) * static_cast<std::size_t>(mask.width);
    for (int x = left; x <= right; ++x) {
      const bool sameColour = static_cast<Colour>(row[x] & 0xFFFFFFu) == chosen;
      flags[x - mask.left] = sameColour != transparentMode ? 1 : 0;
    }
  }
  return mask;
}

PolygonList TraceExactOutlines(const RegionMask& visible) {
  PolygonList outlines;
  RingSimplifier simplifier;
  VisitBoundaryRings(visible,
                     [&](const PixelEdgeRingView& ring) { outlines.Append(simplifier.Simplify(ring)); });
  return outlines;
}

}  // namespace quorvel
