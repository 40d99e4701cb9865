#pragma once
// Seeded random pixel masks of a few kinds, for tests that must hold on
// every mask and for measurements on large ones.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "region/Rasterise.h"

namespace quorvel::test {

inline RegionMask BlankMask(int left, int top, int width, int height) {
  RegionMask mask{left, top, width, height, {}};
  mask.inside.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  return mask;
}

inline void SetPixel(RegionMask& mask, int x, int y, bool value) {
  if (x < mask.left || y < mask.top || x >= mask.left + mask.width || y >= mask.top + mask.height) return;
  mask.inside[static_cast<std::size_t>(y - mask.top) * static_cast<std::size_t>(mask.width) +
              static_cast<std::size_t>(x - mask.left)] = value ? 1 : 0;
}

inline int Uniform(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// Every pixel visible with the given probability.
inline void PaintNoise(RegionMask& mask, std::mt19937& random, double density) {
  std::bernoulli_distribution visible(density);
  for (uint8_t& flag : mask.inside) flag = visible(random) ? 1 : 0;
}

// Sets (or clears) the pixels of an axis-aligned ellipse; the centre may lie
// outside the mask.
inline void PaintEllipse(RegionMask& mask, int cx, int cy, int rx, int ry, bool value) {
  const int64_t rx2 = int64_t{rx} * rx;
  const int64_t ry2 = int64_t{ry} * ry;
  const int top = std::max(cy - ry, mask.top);
  const int bottom = std::min(cy + ry, mask.top + mask.height - 1);
  const int left = std::max(cx - rx, mask.left);
  const int right = std::min(cx + rx, mask.left + mask.width - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const int64_t dx = x - cx;
      const int64_t dy = y - cy;
      if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2) SetPixel(mask, x, y, value);
    }
  }
}

// A one-pixel line from (x0, y0) to (x1, y1), stepping diagonally where it
// can, so that its pixels often meet only at corners.
inline void PaintLine(RegionMask& mask, int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    SetPixel(mask, x0, y0, true);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// Blobs: a union of ellipses with a few ellipses cut out of it, some of
// them holes, some bites out of the rim.
inline void PaintBlobs(RegionMask& mask, std::mt19937& random, int blobs, int minRadius, int maxRadius) {
  for (int i = 0; i < blobs; ++i) {
    const bool cut = i % 3 == 2;
    const int scale = cut ? 2 : 1;
    PaintEllipse(mask, mask.left + Uniform(random, 0, mask.width - 1), mask.top + Uniform(random, 0, mask.height - 1),
                 Uniform(random, minRadius, maxRadius) / scale, Uniform(random, minRadius, maxRadius) / scale, !cut);
  }
}

// A blank mask of 1 to 40 pixels each way, its top-left corner up to `reach`
// pixels either way from the origin.
inline RegionMask RandomBlank(std::mt19937& random, int reach) {
  return BlankMask(Uniform(random, -reach, reach), Uniform(random, -reach, reach), Uniform(random, 1, 40),
                   Uniform(random, 1, 40));
}

// One to six blobs of radius 1 to 15.
inline void PaintRandomBlobs(RegionMask& mask, std::mt19937& random) {
  PaintBlobs(mask, random, Uniform(random, 1, 6), 1, 15);
}

// Holes within holes: ellipses about one point in the mask, each smaller
// than the last, filled and cleared by turns.
inline void PaintNestedEllipses(RegionMask& mask, std::mt19937& random) {
  const int cx = mask.left + Uniform(random, 0, mask.width - 1);
  const int cy = mask.top + Uniform(random, 0, mask.height - 1);
  int radius = Uniform(random, 6, 24);
  for (bool fill = true; radius > 0; fill = !fill, radius -= Uniform(random, 1, 4)) {
    PaintEllipse(mask, cx, cy, radius, radius + Uniform(random, -2, 2), fill);
  }
}

}  // namespace quorvel::test
