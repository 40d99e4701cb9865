#include "tracer/ExactTracer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

#include "tracer/BoundaryRings.h"
#include "tracer/RingSimplifier.h"

namespace quorvel {

namespace {

// Pixels are compared in blocks of a fixed size into a local buffer: a loop
// of known length that writes no memory the pixels could share is one the
// compiler vectorises.
constexpr int kBlockPixels = 32;

template <typename Visible>
void ReadFlags(const uint32_t* pixels, int count, Visible visible, uint8_t* flags) {
  int i = 0;
  for (; i + kBlockPixels <= count; i += kBlockPixels) {
    uint8_t block[kBlockPixels];
    for (int k = 0; k < kBlockPixels; ++k) block[k] = visible(pixels[i + k] & 0xFFFFFFu);
    std::memcpy(flags + i, block, kBlockPixels);
  }
  for (; i < count; ++i) flags[i] = visible(pixels[i] & 0xFFFFFFu);
}

// The flags of `count` pixels, with the mode tested once per row.
void ReadVisibleRow(const uint32_t* pixels, int count, bool transparentMode, Colour chosen, uint8_t* flags) {
  // A chosen colour beyond 24 bits matches no pixel either way.
  const uint32_t colour = static_cast<uint32_t>(chosen);
  if (transparentMode) {
    ReadFlags(pixels, count, [colour](uint32_t pixel) -> uint8_t { return pixel != colour; }, flags);
  } else {
    ReadFlags(pixels, count, [colour](uint32_t pixel) -> uint8_t { return pixel == colour; }, flags);
  }
}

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
    ReadVisibleRow(surface_.BitmapRow(y) + left_, count, transparentMode_, chosen_, flags + before);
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
  const MaskRowReader readRow = [&rows](int row, uint8_t* buffer) {
    rows.Read(row, buffer);
    return static_cast<const uint8_t*>(buffer);
  };
  return SimplifiedRings([&](const PixelEdgeRingVisitor& visit) {
    VisitBoundaryRings(area.AreaLeft, area.AreaTop, area.Width(), area.Height(), readRow, visit);
  });
}

}  // namespace quorvel
