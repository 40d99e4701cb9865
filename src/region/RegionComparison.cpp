/*
 * Measures how far a region built from polygons strays from the visible pixels. Masks can be
 * enlarged to a scale and compared pixel by pixel into counts. CompareScaled builds the region
 * under every reading and compares each one in turn.
 */
#include "region/RegionComparison.h"

#include <utility>

#include <cassert>
#include <cstddef>
#include <cstdint>

namespace quorvel {

RegionMask ScaleMask(const RegionMask& mask, int scale) {
  if (scale == 1) return mask;
  RegionMask scaled{mask.left * scale, mask.top * scale, mask.width * scale, mask.height * scale, {}};
  scaled.inside.reserve(static_cast<std::size_t>(scaled.width) * static_cast<std::size_t>(scaled.height));
  for (int y = 0; y < scaled.height; ++y) {
    // Each scaled pixel takes its source pixel by integer division: at scale 2, a 3 x 2 mask
    // becomes 6 x 4, and scaled pixel (5, 3) takes source (2, 1).
    const uint8_t* row = mask.inside.data() + static_cast<std::size_t>(y / scale) * static_cast<std::size_t>(mask.width);
    for (int x = 0; x < scaled.width; ++x) scaled.inside.push_back(row[x / scale]);
  }
  return scaled;
}

RegionComparison CompareRegion(const RegionMask& visible, const RegionMask& region) {
  // The masks are matched by index alone, so both must cover the same pixels in the same order.
  assert(visible.inside.size() == region.inside.size());
  RegionComparison result;
  for (std::size_t i = 0; i < visible.inside.size(); ++i) {
    const bool seen = visible.inside[i] != 0;
    const bool covered = region.inside[i] != 0;
    result.visiblePixels += seen;
    result.regionPixels += covered;
    result.wronglyInside += covered && !seen;
    result.wronglyOutside += seen && !covered;
  }
  return result;
}

namespace {

ReadingComparisons CompareScaled(const PolygonList& polygons, const RegionMask& visible, int scale,
                                 RegionReading kept, RegionMask* keptRegion) {
  ReadingComparisons comparisons;
  for (std::size_t i = 0; i < comparisons.size(); ++i) {
    RegionMask region =
        ReadRegion(polygons, kAllReadings[i], visible.left, visible.top, visible.width, visible.height, scale);
    comparisons[i] = CompareRegion(visible, region);
    // Only the region under the kept reading is moved out; the others are dropped after counting.
    if (keptRegion != nullptr && kAllReadings[i] == kept) *keptRegion = std::move(region);
  }
  return comparisons;
}

}  // namespace

ReadingComparisons CompareEveryReading(const PolygonList& polygons, const RegionMask& visible, RegionReading kept,
                                       RegionMask& keptRegion) {
  return CompareScaled(polygons, visible, 1, kept, &keptRegion);
}

ReadingComparisons CompareEveryReading(const PolygonList& polygons, const RegionMask& visible, int scale) {
  // With nowhere to keep a region, the reading passed here is never used.
  return CompareScaled(polygons, visible, scale, RegionReading::Union, nullptr);
}

std::vector<int> DegeneratePolygons(const PolygonList& polygons) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    if (polygons[i].size() < 3) numbers.push_back(static_cast<int>(i + 1));
  }
  return numbers;
}

}  // namespace quorvel
