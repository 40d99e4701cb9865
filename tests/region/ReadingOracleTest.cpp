// Every reading, drawn by the sweep, against a per-pixel point-in-polygon
// test written straight from the pixel rule: random polygons (slanted,
// self-crossing, partly outside the pixels read) at scales 1 to 3.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "region/RegionReadings.h"
#include "support/MaskDrawing.h"
#include "support/RandomMasks.h"

namespace quorvel {
namespace {

// Crossings of the polygon's edges with row y at or left of x: an edge
// spans the rows [min y, max y) and crosses row y at the first whole x at or
// right of the exact crossing. Returns the winding sum; `count` the total.
int WindingLeftOf(PolygonView polygon, int scale, int64_t x, int64_t y, int& count) {
  int winding = 0;
  count = 0;
  if (polygon.size() < 3) return 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    int64_t ax = int64_t{polygon[i].X} * scale, ay = int64_t{polygon[i].Y} * scale;
    int64_t bx = int64_t{polygon[(i + 1) % polygon.size()].X} * scale;
    int64_t by = int64_t{polygon[(i + 1) % polygon.size()].Y} * scale;
    if (ay == by) continue;
    const int direction = by > ay ? 1 : -1;
    if (by < ay) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    if (y < ay || y >= by) continue;
    // The crossing lies at or left of x when ax + (y - ay) (bx - ax) / (by - ay) <= x.
    if ((y - ay) * (bx - ax) <= (x - ax) * (by - ay)) {
      winding += direction;
      ++count;
    }
  }
  return winding;
}

bool OracleInside(const PolygonList& polygons, RegionReading reading, int scale, int x, int y) {
  int count = 0;
  switch (reading) {
    case RegionReading::Union:
      for (const PolygonView polygon : polygons) {
        WindingLeftOf(polygon, scale, x, y, count);
        if (count % 2 == 1) return true;
      }
      return false;
    case RegionReading::BoundingBoxes:
      for (const PolygonView polygon : polygons) {
        if (polygon.empty()) continue;
        const WorkingArea b = PolygonBounds(polygon);
        if (x >= b.AreaLeft * scale && x < b.AreaRight * scale && y >= b.AreaTop * scale && y < b.AreaBottom * scale) {
          return true;
        }
      }
      return false;
    case RegionReading::Alternate:
    case RegionReading::Winding: {
      int winding = 0;
      int total = 0;
      for (const PolygonView polygon : polygons) {
        winding += WindingLeftOf(polygon, scale, x, y, count);
        total += count;
      }
      return reading == RegionReading::Winding ? winding != 0 : total % 2 == 1;
    }
  }
  return false;
}

PolygonList RandomPolygons(std::mt19937& random) {
  PolygonList polygons;
  const int count = test::Uniform(random, 1, 6);
  for (int p = 0; p < count; ++p) {
    Outline polygon;
    const int vertices = test::Uniform(random, 1, 9);
    // Mostly on pixel corners of a small picture, now and then far outside it.
    const int spread = test::Uniform(random, 0, 4) == 0 ? 60 : 12;
    for (int v = 0; v < vertices; ++v) {
      polygon.push_back(MakeCoord(test::Uniform(random, -spread / 4, spread), test::Uniform(random, -spread / 4, spread)));
    }
    polygons.Append(polygon);
  }
  return polygons;
}

TEST(ReadingOracle, EveryReadingAgreesWithThePixelRuleOnRandomPolygons) {
  std::mt19937 random(20261213);
  for (int round = 0; round < 1500; ++round) {
    const PolygonList polygons = RandomPolygons(random);
    const int scale = test::Uniform(random, 1, 3);
    const int left = test::Uniform(random, -3, 3);
    const int top = test::Uniform(random, -3, 3);
    const int width = test::Uniform(random, 0, 14 * scale);
    const int height = test::Uniform(random, 0, 14 * scale);
    for (const RegionReading reading : kAllReadings) {
      const RegionMask region = ReadRegion(polygons, reading, left, top, width, height, scale);
      RegionMask expected = test::BlankMask(left, top, width, height);
      for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) test::SetPixel(expected, x, y, OracleInside(polygons, reading, scale, x, y));
      }
      ASSERT_EQ(test::MaskToAscii(region), test::MaskToAscii(expected))
          << "round " << round << ", " << ReadingName(reading) << ", scale " << scale;
    }
  }
}

}  // namespace
}  // namespace quorvel
