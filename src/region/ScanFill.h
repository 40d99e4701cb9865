#pragma once
// The one sweep behind every region: down the rows of a mask, keeping only
// the edges that cross the current row (an active edge list) and, per
// column, the sum of what they add there. Each edge is visited once per
// column it moves across, and each pixel once, so time grows with edges,
// the columns they pass and pixels, and memory with edges plus one row.
//
// Pixel (x, y) is taken as the point (x, y): an edge crossing row y at
// exactly x counts as left of the pixel, so left and top edges lie inside
// and right and bottom edges outside.

#include "grid/RegionMask.h"
#include "tracer/PolygonList.h"

namespace quorvel {

enum class ScanRule {
  Alternate,        // all polygons together: inside an odd number of them
  Winding,          // all polygons together: a nonzero winding number
  UnionAlternates,  // each polygon filled on its own by Alternate, the results united
};

// Sets in `region` the pixels inside `polygons`, every vertex first
// multiplied by `scale` (at least 1); leaves the others as they are.
// Polygons of fewer than three vertices add nothing.
void ScanFill(const PolygonList& polygons, ScanRule rule, int scale, RegionMask& region);

}  // namespace quorvel
