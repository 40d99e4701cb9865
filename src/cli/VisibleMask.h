#pragma once
// Which pixels of the picture the colour rule makes visible, and how a
// region compares with them.

#include <vector>

#include "cli/CliOptions.h"
#include "grid/Surface.h"
#include "regionfile/Rasterise.h"
#include "tracer/Outline.h"

namespace quorvel {

// The visible pixels of the bitmap itself (its width x height pixels; the
// margin and what lies beyond are not part of the picture), at left = top = 0.
RegionMask BuildVisibleMask(const SurfaceImage& picture, ColourMode mode, Colour colour);

struct RegionComparison {
  long visiblePixels = 0;
  long regionPixels = 0;
  long wronglyInside = 0;   // in the region, but not visible
  long wronglyOutside = 0;  // visible, but not in the region

  bool Matches() const { return wronglyInside == 0 && wronglyOutside == 0; }
};

// Compares two masks over the same pixels.
RegionComparison CompareRegion(const RegionMask& visible, const RegionMask& region);

// The 1-based numbers of the polygons with fewer than three vertices: they
// enclose no area, so they add nothing to a region.
std::vector<int> DegeneratePolygons(const std::vector<Outline>& polygons);

}  // namespace quorvel
