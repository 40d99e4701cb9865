#pragma once
// How a window region is built from polygons: vertices are pixel positions,
// and pixel (x, y) belongs to the region when the point (x, y) itself lies
// inside the polygons, a point on a left or top edge counting as inside and
// one on a right or bottom edge as outside.

#include <vector>

#include "grid/RegionMask.h"
#include "tracer/PolygonList.h"

namespace quorvel {

enum class FillRule {
  Alternate,  // inside an odd number of polygons
  Winding,    // nonzero winding number
};

// A region over those pixels with none of them in it yet.
RegionMask BlankRegion(int left, int top, int width, int height);

RegionMask RasterisePolygons(const PolygonList& polygons, FillRule rule, int left, int top, int width,
                             int height);

// Adds to `region` the pixels of `polygon` filled on its own by `rule`.
void AddPolygonPixels(PolygonView polygon, FillRule rule, RegionMask& region);

}  // namespace quorvel
