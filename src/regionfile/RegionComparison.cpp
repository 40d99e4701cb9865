/*
 * Counts, pixel by pixel, where a region agrees with the visible pixels and where it does not.
 * CompareEveryReading reads the polygons under each reading over exactly the visible mask's box,
 * so both masks index the same pixels, and compares each result in turn.
 */
#include "regionfile/RegionComparison.h"

#include <utility>

#include <cassert>
#include <cstddef>

namespace quorvel {

RegionComparison CompareRegion(const RegionMask& visible, const RegionMask& region) {
  // Only the sizes are checked. Index i is taken to be the same pixel in both masks.
  assert(visible.inside.size() == region.inside.size());
  RegionComparison result;
  for (std::size_t i = 0; i < visible.inside.size(); ++i) {
    const bool seen = visible.inside[i] != 0;
    const bool covered = region.inside[i] != 0;
    result.visiblePixels += seen;
    result.regionPixels += covered;
    // Each bool adds 0 or 1.
    result.wronglyInside += covered && !seen;
    result.wronglyOutside += seen && !covered;
  }
  return result;
}

ReadingComparisons CompareEveryReading(const PolygonList& polygons, const RegionMask& visible, RegionReading kept,
                                       RegionMask& keptRegion) {
  ReadingComparisons comparisons;
  for (std::size_t i = 0; i < comparisons.size(); ++i) {
    // The region uses the visible mask's left, top, width and height, which keeps CompareRegion's
    // sizes equal.
    RegionMask region = ReadRegion(polygons, kAllReadings[i], visible.left, visible.top, visible.width, visible.height);
    comparisons[i] = CompareRegion(visible, region);
    // If kept matches no reading, keptRegion is left as it was.
    if (kAllReadings[i] == kept) keptRegion = std::move(region);
  }
  return comparisons;
}

ReadingComparisons CompareEveryReading(const PolygonList& polygons, const RegionMask& visible) {
  RegionMask unused;
  // Any reading would do here, since the kept region goes to a local that is thrown away.
  return CompareEveryReading(polygons, visible, RegionReading::Union, unused);
}

std::vector<int> DegeneratePolygons(const std::vector<Outline>& polygons) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    // For sizes {4, 2, 3, 1}, the result is {2, 4}.
    if (polygons[i].size() < 3) numbers.push_back(static_cast<int>(i + 1));
  }
  return numbers;
}

}  // namespace quorvel
