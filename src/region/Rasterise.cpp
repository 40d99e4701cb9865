/*
 * Builds window regions by handing polygons to ScanFill at one point per pixel, after mapping the
 * fill rule to its scan rule.
 */
#include "region/Rasterise.h"

#include <algorithm>
#include <cstddef>

#include "region/ScanFill.h"

namespace quorvel {
namespace {

ScanRule ScanRuleOf(FillRule rule) { return rule == FillRule::Winding ? ScanRule::Winding : ScanRule::Alternate; }

}  // namespace

RegionMask BlankRegion(int left, int top, int width, int height) {
  // Negative sizes become zero, giving a mask with no pixels.
  RegionMask mask{left, top, std::max(width, 0), std::max(height, 0), {}};
  mask.inside.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
  return mask;
}

RegionMask RasterisePolygons(const PolygonList& polygons, FillRule rule, int left, int top, int width,
                             int height) {
  RegionMask mask = BlankRegion(left, top, width, height);
  ScanFill(polygons, ScanRuleOf(rule), 1, mask);
  return mask;
}

void AddPolygonPixels(PolygonView polygon, FillRule rule, RegionMask& region) {
  // Its own list fills the polygon apart from any others, so its winding never combines with
  // theirs.
  PolygonList one;
  one.Append(polygon);
  ScanFill(one, ScanRuleOf(rule), 1, region);
}

}  // namespace quorvel
