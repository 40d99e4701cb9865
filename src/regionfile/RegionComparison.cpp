#include "regionfile/RegionComparison.h"

#include <cassert>
#include <cstddef>

namespace quorvel {

RegionComparison CompareRegion(const RegionMask& visible, const RegionMask& region) {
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

ReadingComparisons CompareEveryReading(const PolygonList& polygons, const RegionMask& visible) {
  ReadingComparisons comparisons;
  for (std::size_t i = 0; i < comparisons.size(); ++i) {
    const RegionMask region =
        ReadRegion(polygons, kAllReadings[i], visible.left, visible.top, visible.width, visible.height);
    comparisons[i] = CompareRegion(visible, region);
  }
  return comparisons;
}

std::vector<int> DegeneratePolygons(const std::vector<Outline>& polygons) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    if (polygons[i].size() < 3) numbers.push_back(static_cast<int>(i + 1));
  }
  return numbers;
}

}  // namespace quorvel
