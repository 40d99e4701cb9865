/*
 * Decides whether one outline reaches any picture pixel. Its vertices are checked first, and only
 * if none lands on the picture is the outline filled, over the part of its bounds that lies inside
 * the picture.
 */
#include "region/OutlineExtent.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "grid/WorkingArea.h"
#include "region/Rasterise.h"

namespace quorvel {

bool LiesOutsidePicture(PolygonView outline, int width, int height) {
  const WorkingArea picture{0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1)};
  for (const Coord& p : outline) {
    // One vertex on a picture pixel settles it, with no filling.
    if (picture.Contains(p.X, p.Y)) return false;
  }
  // Only the pixels under the outline's bounds can be covered.
  const WorkingArea bounds = PolygonBounds(outline);
  const int left = std::max<int>(bounds.AreaLeft, 0);
  const int top = std::max<int>(bounds.AreaTop, 0);
  const int right = std::min<int>(bounds.AreaRight, width - 1);
  const int bottom = std::min<int>(bounds.AreaBottom, height - 1);
  // Bounds that miss the picture entirely cannot cover any pixel.
  if (bounds.IsEmpty() || left > right || top > bottom) return true;

  RegionMask covered{left, top, right - left + 1, bottom - top + 1, {}};
  covered.inside.assign(static_cast<std::size_t>(covered.width) * static_cast<std::size_t>(covered.height), 0);
  AddPolygonPixels(outline, FillRule::Winding, covered);
  return std::none_of(covered.inside.begin(), covered.inside.end(), [](uint8_t on) { return on != 0; });
}

}  // namespace quorvel
