#pragma once
// How a window region is built from polygons: vertices are pixel positions,
// and pixel (x, y) belongs to the region when the point (x, y) itself lies
// inside the polygons, a point on a left or top edge counting as inside and
// one on a right or bottom edge as outside.

#include <cstdint>
#include <vector>

#include "tracer/Outline.h"

namespace quorvel {

enum class FillRule {
  Alternate,  // inside an odd number of polygons
  Winding,    // nonzero winding number
};

// A row-major grid of flags over the pixels x in [left, left + width),
// y in [top, top + height): 1 where the pixel is in the region.
struct RegionMask {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> inside;

  bool At(int x, int y) const {
    return x >= left && y >= top && x < left + width && y < top + height &&
           inside[static_cast<std::size_t>(y - top) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x - left)];
  }
};

RegionMask RasterisePolygons(const std::vector<Outline>& polygons, FillRule rule, int left, int top, int width,
                             int height);

// Adds to `region` the pixels of `polygon` filled on its own by `rule`.
void AddPolygonPixels(const Outline& polygon, FillRule rule, RegionMask& region);

}  // namespace quorvel
