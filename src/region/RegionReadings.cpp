/*
 * Builds a pixel mask for each RegionReading by scan-filling the polygons into a blank mask. The
 * bounding-box reading first replaces each polygon by its box and fills the boxes with the winding
 * rule; the other three pass the polygons straight through with a matching scan rule.
 * ReadingIndex, ReadingName and ReadingNamed translate between readings, their places in
 * kAllReadings and their command-line names.
 */
#include "region/RegionReadings.h"

#include "grid/WorkingArea.h"
#include "region/ScanFill.h"

namespace quorvel {
namespace {

// Each polygon's bounding box as a rectangle walked clockwise on screen: all
// wound the same way, so that the winding fill unites them.
PolygonList BoundingBoxes(const PolygonList& polygons) {
  PolygonList boxes;
  for (const PolygonView polygon : polygons) {
    // An empty polygon has no bounds and adds no box.
    if (polygon.empty()) continue;
    const WorkingArea b = PolygonBounds(polygon);
    // Corners go top-left, top-right, bottom-right, bottom-left; with y growing downwards this is
    // clockwise on screen.
    boxes.Append(Outline{{b.AreaLeft, b.AreaTop}, {b.AreaRight, b.AreaTop}, {b.AreaRight, b.AreaBottom},
                         {b.AreaLeft, b.AreaBottom}});
  }
  return boxes;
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
    // Names match exactly, letter case included.
    if (name == ReadingName(reading)) return reading;
  }
  return std::nullopt;
}

RegionMask ReadRegion(const PolygonList& polygons, RegionReading reading, int left, int top, int width, int height,
                      int scale) {
  // The mask starts blank, and ScanFill sets the pixels the reading covers.
  RegionMask region = BlankRegion(left, top, width, height);
  switch (reading) {
    case RegionReading::Union: ScanFill(polygons, ScanRule::UnionAlternates, scale, region); break;
    case RegionReading::BoundingBoxes: ScanFill(BoundingBoxes(polygons), ScanRule::Winding, scale, region); break;
    case RegionReading::Alternate: ScanFill(polygons, ScanRule::Alternate, scale, region); break;
    case RegionReading::Winding: ScanFill(polygons, ScanRule::Winding, scale, region); break;
  }
  return region;
}

}  // namespace quorvel
