#pragma once
// How a region compares with the visible pixels it should give back.

#include <array>
#include <iterator>
#include <vector>

#include "grid/RegionMask.h"
#include "region/RegionReadings.h"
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

// `mask` with each pixel an N x N block, N = `scale`: the visible pixels of
// a picture drawn at that scale.
RegionMask ScaleMask(const RegionMask& mask, int scale);

// Compares two masks over the same pixels.
RegionComparison CompareRegion(const RegionMask& visible, const RegionMask& region);

// The comparison under each of kAllReadings, in that order.
using ReadingComparisons = std::array<RegionComparison, std::size(kAllReadings)>;

// How the region `polygons` give under each reading, over the pixels of
// `visible`, compares with them; with a `scale`, the polygons are scaled by
// it and `visible` is the picture's mask scaled the same way.
ReadingComparisons CompareEveryReading(const PolygonList& polygons, const RegionMask& visible, int scale = 1);
// The same, also handing back in `keptRegion` the region under `kept`, for
// callers that show it as well.
ReadingComparisons CompareEveryReading(const PolygonList& polygons, const RegionMask& visible, RegionReading kept,
                                       RegionMask& keptRegion);

// The 1-based numbers of the polygons with fewer than three vertices: they
// enclose no area, so they add nothing to a region.
std::vector<int> DegeneratePolygons(const PolygonList& polygons);

}  // namespace quorvel
