#pragma once
// The visible pixels: the colour rule over a run of pixels, over the rows of
// an area, or over a whole area at once.

#include <cstdint>

#include "grid/ColourRule.h"
#include "grid/RegionMask.h"
#include "grid/Surface.h"
#include "grid/WorkingArea.h"

namespace quorvel {

// out[i] = `mark` where pixels[i] (its low 24 bits) is visible, else 0.
// The mode is tested once per run, not per pixel.
void MarkVisiblePixels(const uint32_t* pixels, int count, const ColourRule& rule, uint8_t mark, uint8_t* out);

// The visible pixels of the bitmap inside `area`, one row at a time. The
// surface's margin and whatever lies beyond the surface are never visible.
class VisibleRows {
 public:
  VisibleRows(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule);

  // Fills `flags` (the area's width) with the area's row `row` (0 for its
  // top row): 1 where visible, else 0.
  void Read(int row, uint8_t* flags) const;

 private:
  const SurfaceImage& surface_;
  WorkingArea area_;
  ColourRule rule_;
  // The part of the area that the bitmap covers.
  int left_;
  int top_;
  int right_;
  int bottom_;
};

// The visible pixels of the bitmap inside `area`, as a mask over the area.
RegionMask ReadVisibleMask(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule);

// The visible pixels of the bitmap itself, without the margin loading adds:
// what a region read from a file is compared with.
RegionMask ReadBitmapVisibleMask(const SurfaceImage& surface, const ColourRule& rule);

}  // namespace quorvel
