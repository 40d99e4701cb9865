/*
 * Turns a list of polygons into a pixel mask in one of four ways, and maps each way to and from
 * its text name. Alternate and winding readings pass the whole list to RasterisePolygons. Union
 * and bounding-box readings start from a blank mask and mark each polygon into it in turn.
 */
#include "regionfile/RegionReadings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "grid/WorkingArea.h"

namespace quorvel {
namespace {

// Negative sizes clamp to zero, which gives an empty mask. Pixels are one byte each, stored row
// after row, all zero to start: a 3 by 2 mask holds 6 zeros.
RegionMask BlankRegion(int left, int top, int width, int height) {
  RegionMask mask{left, top, std::max(width, 0), std::max(height, 0), {}};
  mask.inside.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
  return mask;
}

void AddBoundingBox(PolygonView polygon, RegionMask& region) {
  if (polygon.empty()) return;
  const WorkingArea bounds = PolygonBounds(polygon);
  // The box is clipped to the mask, with right and bottom exclusive. For example, a box spanning x
  // 5 to 12 on a mask with left 8 and width 3 gives x0 8 and x1 11, so columns 0 to 2 are set. A
  // box wholly outside the mask leaves x0 >= x1, and nothing is written.
  const int x0 = std::max<int>(bounds.AreaLeft, region.left);
  const int y0 = std::max<int>(bounds.AreaTop, region.top);
  const int x1 = std::min<int>(bounds.AreaRight, region.left + region.width);
  const int y1 = std::min<int>(bounds.AreaBottom, region.top + region.height);
  for (int y = y0; y < y1; ++y) {
    // Row offsets are counted from the mask's top, not from zero.
    uint8_t* row = region.inside.data() + static_cast<std::size_t>(y - region.top) * static_cast<std::size_t>(region.width);
    for (int x = x0; x < x1; ++x) row[x - region.left] = 1;
  }
}

}  // namespace

// A linear search of kAllReadings that returns the first position holding `reading`.
std::size_t ReadingIndex(RegionReading reading) {
  std::size_t index = 0;
  while (kAllReadings[index] != reading) ++index;
  return index;
}

const char* ReadingName(RegionReading reading) {
  switch (reading) {
    case RegionReading::Union: return "union";
    case RegionReading::BoundingBoxes: return "bbox";
    case RegionReading::Alternate: return "alternate";
    case RegionReading::Winding: return "winding";
  }
  // Reached only for a value that is none of the enumerators.
  return "";
}

// The match is exact and case-sensitive, so "BBOX" gives nullopt.
std::optional<RegionReading> ReadingNamed(const std::string& name) {
  for (const RegionReading reading : kAllReadings) {
    if (name == ReadingName(reading)) return reading;
  }
  return std::nullopt;
}

RegionMask ReadRegion(const PolygonList& polygons, RegionReading reading, int left, int top, int width,
                      int height) {
  switch (reading) {
    case RegionReading::Alternate: return RasterisePolygons(polygons, FillRule::Alternate, left, top, width, height);
    case RegionReading::Winding: return RasterisePolygons(polygons, FillRule::Winding, left, top, width, height);
    case RegionReading::Union:
    case RegionReading::BoundingBoxes: break;
  }
  // Each polygon only ever sets pixels to 1, so overlaps add up to a union. They never cancel, as
  // they can when the whole list is filled with the alternate rule.
  RegionMask region = BlankRegion(left, top, width, height);
  for (const PolygonView polygon : polygons) {
    if (reading == RegionReading::Union) {
      AddPolygonPixels(polygon, FillRule::Alternate, region);
    } else {
      AddBoundingBox(polygon, region);
    }
  }
  return region;
}

}  // namespace quorvel
