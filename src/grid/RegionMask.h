#pragma once
// A set of pixels as one flag per pixel: the visible pixels of a picture, or
// the region a window builds from polygons.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvel {

// A row-major grid of flags over the pixels x in [left, left + width),
// y in [top, top + height): 1 where the pixel is in the set.
struct RegionMask {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> inside;

  bool At(int x, int y) const {
    return x >= left && y >= top && x < left + width && y < top + height &&
           inside[static_cast<std::size_t>(y - top) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x - left)];
  }
};

}  // namespace quorvel
