#pragma once
// Seeded random polygons at the limits a region file allows: the largest
// legal sections, to show what reading them costs.

#include <random>

#include "support/RandomMasks.h"
#include "tracer/PolygonList.h"

namespace quorvel::test {

// `count` polygons of `vertices` vertices each, every vertex a random pixel
// corner of a `width` x `height` picture: slanted, self-crossing and
// overlapping, each spanning most of the picture.
inline PolygonList RandomPolygonsOver(int width, int height, int count, int vertices, unsigned seed) {
  std::mt19937 random(seed);
  PolygonList polygons;
  Outline polygon(static_cast<std::size_t>(vertices));
  for (int p = 0; p < count; ++p) {
    for (Coord& vertex : polygon) vertex = MakeCoord(Uniform(random, 0, width), Uniform(random, 0, height));
    polygons.Append(polygon);
  }
  return polygons;
}

}  // namespace quorvel::test
