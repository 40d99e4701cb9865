#pragma once
// How an anti-aliasing renderer (a browser clipping a window with an SVG or
// CSS polygon) shows a section's polygons: each polygon filled on its own by
// the winding rule, covering each device pixel by the share of its area
// inside, the polygons drawn one over another. A pixel is shown in full only
// where one polygon covers it wholly: two that each cover part of it leave
// it partly shown even where together they cover it all, a seam.
//
// The share is measured on a grid of 16 x 16 points in each device pixel,
// as fine as the 256 levels a renderer keeps; the cost grows with the
// area of the polygons' bounding boxes at that grid.

#include "grid/RegionMask.h"
#include "tracer/PolygonList.h"

namespace quorvel {

struct CoveredPixels {
  RegionMask wholly;  // some polygon covers the whole pixel
  RegionMask partly;  // some polygon covers part of it, none the whole
  RegionMask seams;   // the polygons together cover it whole, none alone
};

// The device pixels of a `width` x `height` picture drawn at `quarters` / 4
// of its size (4: as it is, 5: 1.25, 6: 1.5).
CoveredPixels ReadCoverage(const PolygonList& polygons, int width, int height, int quarters);

}  // namespace quorvel
