#include "tracer/ExactTracer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

#include "grid/VisiblePixels.h"
#include "tracer/BoundaryRings.h"
#include "tracer/JoinedOutlines.h"
#include "tracer/RingSimplifier.h"
#include "tracer/VisibleRectangles.h"

namespace quorvel {

namespace {

// The rule and the part of the area that the bitmap covers, for reading
// the visible mask row by row.
class VisibleRows {
 public:
  VisibleRows(const SurfaceImage& surface, const WorkingArea& area, bool transparentMode, Colour chosen)
      : surface_(surface),
        area_(area),
        transparentMode_(transparentMode),
        chosen_(chosen),
        // Only the bitmap's own pixels can be visible.
        left_(std::max<int>(area.AreaLeft, 0)),
        top_(std::max<int>(area.AreaTop, 0)),
        right_(std::min<int>(area.AreaRight, surface.BitmapWidth() - 1)),
        bottom_(std::min<int>(area.AreaBottom, surface.BitmapHeight() - 1)) {}

  // Fills `flags` with the area's row `row` (0 for its top row).
  void Read(int row, uint8_t* flags) const {
    const int y = area_.AreaTop + row;
    if (y < top_ || y > bottom_ || left_ > right_) {
      std::memset(flags, 0, static_cast<std::size_t>(area_.Width()));
      return;
    }
    const int before = left_ - area_.AreaLeft;
    const int count = right_ - left_ + 1;
    std::memset(flags, 0, static_cast<std::size_t>(before));
    MarkVisiblePixels(surface_.BitmapRow(y) + left_, count, transparentMode_, chosen_, 1, flags + before);
    std::memset(flags + before + count, 0, static_cast<std::size_t>(area_.AreaRight - right_));
  }

 private:
  const SurfaceImage& surface_;
  WorkingArea area_;
  bool transparentMode_;
  Colour chosen_;
  int left_;
  int top_;
  int right_;
  int bottom_;
};

MaskRowReader ReaderOf(const VisibleRows& rows) {
  return [&rows](int row, uint8_t* buffer) {
    rows.Read(row, buffer);
    return static_cast<const uint8_t*>(buffer);
  };
}

// Each ring simplified as soon as it is walked.
PolygonList SimplifiedRings(const std::function<void(const PixelEdgeRingVisitor&)>& visitRings) {
  PolygonList outlines;
  RingSimplifier simplifier;
  visitRings([&](const PixelEdgeRingView& ring) { outlines.Append(simplifier.Simplify(ring)); });
  return outlines;
}

}  // namespace

RegionMask ReadVisibleMask(const SurfaceImage& surface, const WorkingArea& area, bool transparentMode,
                           Colour chosen) {
  RegionMask mask{area.AreaLeft, area.AreaTop, area.Width(), area.Height(), {}};
  mask.inside.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
  const VisibleRows rows(surface, area, transparentMode, chosen);
  for (int row = 0; row < mask.height; ++row) {
    rows.Read(row, mask.inside.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(mask.width));
  }
  return mask;
}

PolygonList TraceExactOutlines(const RegionMask& visible) {
  return SimplifiedRings([&](const PixelEdgeRingVisitor& visit) { VisitBoundaryRings(visible, visit); });
}

PolygonList TraceExactOutlines(const SurfaceImage& surface, const WorkingArea& area, bool transparentMode,
                               Colour chosen) {
  const VisibleRows rows(surface, area, transparentMode, chosen);
  return SimplifiedRings([&](const PixelEdgeRingVisitor& visit) {
    VisitBoundaryRings(area.AreaLeft, area.AreaTop, area.Width(), area.Height(), ReaderOf(rows), visit);
  });
}

PolygonList TraceExact(const SurfaceImage& surface, const WorkingArea& area, bool transparentMode, Colour chosen,
                       ExactStyle style) {
  if (style == ExactStyle::Outlines) {
    return TraceJoinedOutlines(ReadVisibleMask(surface, area, transparentMode, chosen));
  }
  const VisibleRows rows(surface, area, transparentMode, chosen);
  return TraceVisibleRectangles(area.AreaLeft, area.AreaTop, area.Width(), area.Height(), ReaderOf(rows));
}

}  // namespace quorvel
