#include "regionfile/RegionReadings.h"

#include <algorithm>
#include <cstddef>

namespace quorvel {

namespace {

void Unite(RegionMask& into, const RegionMask& part) {
  for (std::size_t i = 0; i < into.inside.size(); ++i) into.inside[i] |= part.inside[i];
}

RegionMask EachPolygonUnited(const std::vector<Outline>& polygons, int left, int top, int width, int height) {
  RegionMask region = RasterisePolygons({}, FillRule::Alternate, left, top, width, height);
  for (const Outline& polygon : polygons) {
    Unite(region, RasterisePolygons({polygon}, FillRule::Alternate, left, top, width, height));
  }
  return region;
}

// A box with no width or height adds nothing.
RegionMask BoundingBoxesUnited(const std::vector<Outline>& polygons, int left, int top, int width, int height) {
  RegionMask region = RasterisePolygons({}, FillRule::Alternate, left, top, width, height);
  for (const Outline& polygon : polygons) {
    if (polygon.empty()) continue;
    const auto [minX, maxX] =
        std::minmax_element(polygon.begin(), polygon.end(), [](Coord a, Coord b) { return a.X < b.X; });
    const auto [minY, maxY] =
        std::minmax_element(polygon.begin(), polygon.end(), [](Coord a, Coord b) { return a.Y < b.Y; });
    for (int y = std::max<int>(minY->Y, top); y < std::min<int>(maxY->Y, top + region.height); ++y) {
      for (int x = std::max<int>(minX->X, left); x < std::min<int>(maxX->X, left + region.width); ++x) {
        region.inside[static_cast<std::size_t>(y - top) * static_cast<std::size_t>(region.width) +
                      static_cast<std::size_t>(x - left)] = 1;
      }
    }
  }
  return region;
}

}  // namespace

const char* ReadingName(RegionReading reading) {
  switch (reading) {
    case RegionReading::Union:
      return "union";
    case RegionReading::BoundingBox:
      return "bbox";
    case RegionReading::Alternate:
      return "alternate";
    case RegionReading::Winding:
      return "winding";
  }
  return "";
}

RegionMask ReadRegion(const std::vector<Outline>& polygons, RegionReading reading, int left, int top, int width,
                      int height) {
  switch (reading) {
    case RegionReading::Union:
      return EachPolygonUnited(polygons, left, top, width, height);
    case RegionReading::BoundingBox:
      return BoundingBoxesUnited(polygons, left, top, width, height);
    case RegionReading::Alternate:
      return RasterisePolygons(polygons, FillRule::Alternate, left, top, width, height);
    case RegionReading::Winding:
      break;
  }
  return RasterisePolygons(polygons, FillRule::Winding, left, top, width, height);
}

}  // namespace quorvel
