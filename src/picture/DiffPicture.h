#pragma once
// A picture of where a region and the visible pixels disagree.

#include <QImage>

#include "grid/RegionMask.h"

namespace quorvel {

constexpr QRgb kWronglyInsideColour = qRgb(255, 0, 0);   // in the region, not visible
constexpr QRgb kWronglyOutsideColour = qRgb(0, 0, 255);  // visible, not in the region

// The picture faded towards white, with each mismatching pixel in its
// colour. `visible` and `region` cover the picture's pixels from (0, 0).
QImage DiffPicture(const QImage& picture, const RegionMask& visible, const RegionMask& region);

}  // namespace quorvel
