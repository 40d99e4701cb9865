/*
 * Finds the box around an outline's vertices and decides whether an outline covers none of a
 * picture's pixels. A vertex inside the picture settles the test at once. Otherwise only the part
 * of the bounding box that overlaps the picture is filled under the winding rule and checked for
 * any set pixel.
 */
#include "regionfile/OutlineExtent.h"

#include <algorithm>

#include "regionfile/Rasterise.h"

namespace quorvel {

WorkingArea OutlineBounds(const Outline& outline) { return PolygonBounds(outline); }

WorkingArea PolygonBounds(PolygonView polygon) {
  // An empty polygon gives a default-constructed area.
  if (polygon.empty()) return WorkingArea{};
  WorkingArea bounds{polygon[0].X, polygon[0].Y, polygon[0].X, polygon[0].Y};
  for (const Coord& p : polygon) {
    bounds.AreaLeft = std::min(bounds.AreaLeft, p.X);
    bounds.AreaTop = std::min(bounds.AreaTop, p.Y);
    bounds.AreaRight = std::max(bounds.AreaRight, p.X);
    bounds.AreaBottom = std::max(bounds.AreaBottom, p.Y);
  }
  return bounds;
}

bool LiesOutsidePicture(const Outline& outline, int width, int height) {
  // The corners are inclusive, from 0 to width - 1 and height - 1.
  const WorkingArea picture{0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1)};
  for (const Coord& p : outline) {
    if (picture.Contains(p.X, p.Y)) return false;
  }
  // Only the pixels under the outline's bounds can be covered.
  const WorkingArea bounds = OutlineBounds(outline);
  const int left = std::max<int>(bounds.AreaLeft, 0);
  const int top = std::max<int>(bounds.AreaTop, 0);
  const int right = std::min<int>(bounds.AreaRight, width - 1);
  const int bottom = std::min<int>(bounds.AreaBottom, height - 1);
  // A box that does not overlap the picture cannot cover any of its pixels.
  if (bounds.IsEmpty() || left > right || top > bottom) return true;

  // This pass still matters when every vertex lies off the picture, for example an outline drawn
  // all around it, which covers every pixel.
  const RegionMask covered =
      RasterisePolygons({outline}, FillRule::Winding, left, top, right - left + 1, bottom - top + 1);
  return std::none_of(covered.inside.begin(), covered.inside.end(), [](uint8_t on) { return on != 0; });
}

}  // namespace quorvel
