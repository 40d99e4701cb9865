#pragma once
// What the hidden pixels of a part look like, for telling a transparent
// colour that shapes the window from one that only happens to be the
// top-left pixel's: a frame colour, a background, a colour of the design.

#include "grid/RegionMask.h"

namespace quorvel {

struct TransparencySigns {
  long pixels = 0;        // every pixel of the mask
  long transparent = 0;   // pixels not visible
  bool onlyFrame = false;  // some are transparent, all of them on the outermost rows and columns
  long pinHoles = 0;      // transparent pixels whose four neighbours are all visible
  // Transparent pixels with visible pixels on both sides in their row and in
  // their column: inside the shape rather than cut from its edge.
  long inside = 0;
};

// Reads the signs from the visible pixels of a part. Cost: linear in pixels.
TransparencySigns ReadTransparencySigns(const RegionMask& visible);

}  // namespace quorvel
