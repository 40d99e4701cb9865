#pragma once
// The working area: inclusive pixel bounds that every pass over the grid
// visits exactly. It is empty when Left > Right or Top > Bottom.

#include <cstdint>

namespace quorvel {

// The largest picture side whose area bounds (side + 3) still fit 16 bits.
constexpr int kMaxPictureSide = 32764;

struct WorkingArea {
  int16_t AreaLeft = 0;
  int16_t AreaTop = 0;
  int16_t AreaRight = -1;
  int16_t AreaBottom = -1;

  constexpr bool IsEmpty() const { return AreaLeft > AreaRight || AreaTop > AreaBottom; }
  constexpr int Width() const { return IsEmpty() ? 0 : AreaRight - AreaLeft + 1; }
  constexpr int Height() const { return IsEmpty() ? 0 : AreaBottom - AreaTop + 1; }
  constexpr bool Contains(int x, int y) const {
    return x >= AreaLeft && x <= AreaRight && y >= AreaTop && y <= AreaBottom;
  }

  friend constexpr bool operator==(const WorkingArea& a, const WorkingArea& b) {
    return a.AreaLeft == b.AreaLeft && a.AreaTop == b.AreaTop && a.AreaRight == b.AreaRight &&
           a.AreaBottom == b.AreaBottom;
  }
};

// The columns to the right of the surface, and the rows below it, that a
// pass over the whole picture visits; the window shows them as a band.
constexpr int kCellsBeyondSurface = 2;

// The area after loading a picture: the surface (the picture plus its
// two-pixel margin) and the cells beyond it.
constexpr WorkingArea AreaForSurface(int surfaceWidth, int surfaceHeight) {
  return WorkingArea{0, 0, static_cast<int16_t>(surfaceWidth + kCellsBeyondSurface - 1),
                     static_cast<int16_t>(surfaceHeight + kCellsBeyondSurface - 1)};
}

}  // namespace quorvel
