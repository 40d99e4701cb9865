#pragma once
// The ways players are known to build a window's shape from a section's
// polygons. Every one takes a pixel (x, y) as the point (x, y), with left and
// top edges inside and right and bottom edges outside (see Rasterise.h); they
// differ in how the polygons combine.

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "region/Rasterise.h"
#include "tracer/PolygonList.h"

namespace quorvel {

enum class RegionReading {
  Union,          // each polygon filled on its own (alternate fill inside it), the results united
  BoundingBoxes,  // each polygon's bounding box, right and bottom exclusive, the boxes united
  Alternate,      // all polygons together: inside an odd number of them
  Winding,        // all polygons together: a nonzero winding number
};

constexpr RegionReading kAllReadings[] = {RegionReading::Union, RegionReading::BoundingBoxes,
                                          RegionReading::Alternate, RegionReading::Winding};

// Whether a region is exact under each of kAllReadings, in that order.
using ExactReadings = std::array<bool, std::size(kAllReadings)>;

// The reading's place in kAllReadings.
std::size_t ReadingIndex(RegionReading reading);

// The reading's name on the command line: union, bbox, alternate, winding.
const char* ReadingName(RegionReading reading);
std::optional<RegionReading> ReadingNamed(const std::string& name);

// The region over the pixels x in [left, left + width), y in [top, top + height),
// of the polygons with every vertex multiplied by `scale` (at least 1), as a
// player draws them scaled. Under Union, Alternate and Winding, polygons of
// fewer than three vertices add nothing; a bounding box adds nothing when it
// has no width or height.
RegionMask ReadRegion(const PolygonList& polygons, RegionReading reading, int left, int top, int width, int height,
                      int scale = 1);

}  // namespace quorvel
