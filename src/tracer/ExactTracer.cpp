#include "tracer/ExactTracer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

}  // namespace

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
    uint8_t* flags = mask.inside.data() + static_cast<std::size_t>(y - mask.top) * static_cast<std::size_t>(mask.width);
    ReadVisibleRow(surface.BitmapRow(y) + left, right - left + 1, transparentMode, chosen, flags + (left - mask.left));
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
