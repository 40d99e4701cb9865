#pragma once
// The ways players turn a section's polygons into a window's shape, besides
// the fill rules of RasterisePolygons: each polygon alone, united, or each
// polygon's bounding box, united. The pixel rule is the same in every
// reading: a pixel is inside when its top-left point is.

#include <vector>

#include "grid/RegionMask.h"
#include "regionfile/Rasterise.h"
#include "tracer/Outline.h"

namespace quorvel {

enum class RegionReading {
  Union,        // each polygon filled alone (alternate), the results united
  BoundingBox,  // each polygon's bounding box, right and bottom exclusive, united
  Alternate,    // all polygons together, alternate fill
  Winding,      // all polygons together, winding fill
};

// "union", "bbox", "alternate" or "winding".
const char* ReadingName(RegionReading reading);

RegionMask ReadRegion(const std::vector<Outline>& polygons, RegionReading reading, int left, int top, int width,
                      int height);

}  // namespace quorvel
