#pragma once
// A set of pixels as the region Qt shapes windows with.

#include <QRegion>

#include "grid/RegionMask.h"

namespace quorvel {

// The pixels of `mask`, in its own coordinates: each row's runs become
// rectangles, and rows whose runs are alike share one taller rectangle, so
// that a shape of few edges stays a region of few rectangles. With a
// `divisor` above 1 the region is the mask shrunk by it: each of its pixels
// as the mask's pixel at divisor times its position.
QRegion MaskToRegion(const RegionMask& mask, int divisor = 1);

}  // namespace quorvel
