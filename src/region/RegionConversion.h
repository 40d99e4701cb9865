#pragma once
// An old section turned into rectangles: the pixels its polygons give under
// one fill rule, written as disjoint rectangles, so that every player shows
// what the file's home platform showed.

#include "region/Rasterise.h"
#include "region/RegionComparison.h"
#include "tracer/PolygonList.h"

namespace quorvel {

struct ConvertedRegion {
  PolygonList rectangles;
  long pixels = 0;  // in the region, within the window
  // The old polygons under each of kAllReadings against that region: the
  // readings under which the old section already was exact.
  ReadingComparisons before{};
  // The rectangles under each reading against the same region (exact under
  // every one, unless something is amiss).
  ReadingComparisons after{};
  // Pixels where the alternate and winding fill of the old polygons disagree.
  long fillRulesDisagree = 0;
};

// The region `polygons` give under `rule` over the window of `width` x
// `height` pixels whose top-left pixel is (0, 0), as rectangles.
ConvertedRegion ConvertToRectangles(const PolygonList& polygons, FillRule rule, int width, int height);

// The reading that fills all polygons together by `rule`.
RegionReading ReadingOf(FillRule rule);

}  // namespace quorvel
