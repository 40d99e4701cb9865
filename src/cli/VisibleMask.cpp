/*
 * Builds a per-pixel mask of which picture pixels the colour rule makes visible, counts how a
 * region's mask disagrees with it, and lists polygons with too few vertices to enclose area. Masks
 * are filled row by row, and CompareRegion pairs their entries by index alone, so both must cover
 * the same width and height.
 */
#include "cli/VisibleMask.h"

#include <cassert>
#include <cstddef>

namespace quorvel {

RegionMask BuildVisibleMask(const SurfaceImage& picture, ColourMode mode, Colour colour) {
  RegionMask mask{0, 0, picture.BitmapWidth(), picture.BitmapHeight(), {}};
  mask.inside.reserve(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
  // Solid mode marks pixels equal to `colour` as visible; any other mode inverts this, so only the
  // matching colour is left out.
  const bool visibleWhenEqual = mode == ColourMode::Solid;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      mask.inside.push_back((picture.PixelColour(x, y) == colour) == visibleWhenEqual ? 1 : 0);
    }
  }
  return mask;
}

RegionComparison CompareRegion(const RegionMask& visible, const RegionMask& region) {
  assert(visible.inside.size() == region.inside.size());
  RegionComparison result;
  for (std::size_t i = 0; i < visible.inside.size(); ++i) {
    const bool seen = visible.inside[i] != 0;
    const bool covered = region.inside[i] != 0;
    // Each bool adds as 0 or 1, so a pixel lands in at most one of the two wrong counts.
    result.visiblePixels += seen;
    result.regionPixels += covered;
    result.wronglyInside += covered && !seen;
    result.wronglyOutside += seen && !covered;
  }
  return result;
}

std::vector<int> DegeneratePolygons(const std::vector<Outline>& polygons) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    if (polygons[i].size() < 3) numbers.push_back(static_cast<int>(i + 1));
  }
  return numbers;
}

}  // namespace quorvel
