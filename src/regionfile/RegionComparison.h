#pragma once
// How a region compares with the visible pixels it should give back.

#include <array>
#include <iterator>
#include <vector>

#include "grid/RegionMask.h"
#include "regionfile/RegionReadings.h"
#include "tracer/Outline.h"
#include "tracer/PolygonList.h"

namespace quorvel {

struct RegionComparison {
  long visiblePixels = 0;
  long regionPixels = 0;
  long wronglyInside = 0;   // in the region, but not visible
  long wronglyOutside = 0;  // visible, but not in the region

  bool Matches() const { return wronglyInside == 0 && wronglyOutside == 0; }
};

// Compares two masks over the same pixels.
RegionComparison CompareRegion(const RegionMask& visible, const RegionMask& region);

// The comparison under each of kAllReadings, in that order.
using ReadingComparisons = std::array<RegionComparison, std::size(kAllReadings)>;

// How the region `polygons` give under each reading, over the pixels of
// `visible`, compares with them.
ReadingComparisons CompareEveryReading(const PolygonList& polygons, const RegionMask& visible);
// The same, also handing back in `keptRegion` the region under `kept`, for
// callers that show it as well.
ReadingComparisons CompareEveryReading(const PolygonList& polygons, const RegionMask& visible, RegionReading kept,
                                       RegionMask& keptRegion);

// The 1-based numbers of the polygons with fewer than three vertices: they
// enclose no area, so they add nothing to a region.
std::vector<int> DegeneratePolygons(const std::vector<Outline>& polygons);

}  // namespace quorvel
