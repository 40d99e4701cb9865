#include "regionfile/RegionReadings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quorvel {
namespace {

RegionMask BlankRegion(int left, int top, int width, int height) {
  RegionMask mask{left, top, std::max(width, 0), std::max(height, 0), {}};
  mask.inside.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
  return mask;
}

void AddBoundingBox(const Outline& polygon, RegionMask& region) {
  if (polygon.empty()) return;
  int x0 = polygon[0].X;
  int x1 = x0;
  int y0 = polygon[0].Y;
  int y1 = y0;
  for (const Coord& p : polygon) {
    x0 = std::min<int>(x0, p.X);
    x1 = std::max<int>(x1, p.X);
    y0 = std::min<int>(y0, p.Y);
    y1 = std::max<int>(y1, p.Y);
  }
  x0 = std::max(x0, region.left);
  y0 = std::max(y0, region.top);
  x1 = std::min(x1, region.left + region.width);
  y1 = std::min(y1, region.top + region.height);
  for (int y = y0; y < y1; ++y) {
    uint8_t* row = region.inside.data() + static_cast<std::size_t>(y - region.top) * static_cast<std::size_t>(region.width);
    for (int x = x0; x < x1; ++x) row[x - region.left] = 1;
  }
}

}  // namespace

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
  return "";
}

std::optional<RegionReading> ReadingNamed(const std::string& name) {
  for (const RegionReading reading : kAllReadings) {
    if (name == ReadingName(reading)) return reading;
  }
  return std::nullopt;
}

RegionMask ReadRegion(const std::vector<Outline>& polygons, RegionReading reading, int left, int top, int width,
                      int height) {
  switch (reading) {
    case RegionReading::Alternate: return RasterisePolygons(polygons, FillRule::Alternate, left, top, width, height);
    case RegionReading::Winding: return RasterisePolygons(polygons, FillRule::Winding, left, top, width, height);
    case RegionReading::Union:
    case RegionReading::BoundingBoxes: break;
  }
  RegionMask region = BlankRegion(left, top, width, height);
  for (const Outline& polygon : polygons) {
    if (reading == RegionReading::Union) {
      AddPolygonPixels(polygon, FillRule::Alternate, region);
    } else {
      AddBoundingBox(polygon, region);
    }
  }
  return region;
}

}  // namespace quorvel
