/*
 * Fills the polygons under the chosen rule into a pixel mask over the window and traces that mask
 * into rectangles. Both the old polygons and the new rectangles are then scored against the same
 * mask under every reading.
 */
#include "region/RegionConversion.h"

#include <algorithm>

#include "tracer/BoundaryRings.h"
#include "tracer/VisibleRectangles.h"

namespace quorvel {

RegionReading ReadingOf(FillRule rule) {
  return rule == FillRule::Alternate ? RegionReading::Alternate : RegionReading::Winding;
}

ConvertedRegion ConvertToRectangles(const PolygonList& polygons, FillRule rule, int width, int height) {
  const RegionMask region = ReadRegion(polygons, ReadingOf(rule), 0, 0, width, height);
  ConvertedRegion converted;
  converted.rectangles = TraceVisibleRectangles(0, 0, width, height, RowsOf(region));
  converted.pixels = std::count(region.inside.begin(), region.inside.end(), uint8_t{1});
  converted.before = CompareEveryReading(polygons, region);
  converted.after = CompareEveryReading(converted.rectangles, region);
  // The mask is this rule's fill, so the pixels the other rule gets wrong are exactly the pixels
  // where alternate and winding fill disagree.
  const RegionReading other = ReadingOf(rule == FillRule::Alternate ? FillRule::Winding : FillRule::Alternate);
  const RegionComparison& otherFill = converted.before[ReadingIndex(other)];
  converted.fillRulesDisagree = otherFill.wronglyInside + otherFill.wronglyOutside;
  return converted;
}

}  // namespace quorvel
