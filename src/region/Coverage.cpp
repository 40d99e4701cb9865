/*
 * Measures, for each device pixel, how much of it the polygons cover. Device rows are taken in
 * stripes of 32. Within a stripe, each polygon is filled on its own at 16 points per device pixel,
 * inside its box clipped to the stripe, and its points are counted per pixel for wholly and
 * partly. The same points are also ORed into one stripe mask, whose full pixels that no single
 * polygon covers wholly become seams. Partly is cleared last wherever wholly is set.
 */
#include "region/Coverage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "grid/WorkingArea.h"
#include "region/Rasterise.h"
#include "region/ScanFill.h"

namespace quorvel {
namespace {

constexpr int kGrid = 16;         // points each way in a device pixel
constexpr int kStripeRows = 32;   // device rows whose points are held at once

struct DeviceBox {
  int left, top, right, bottom;  // right and bottom exclusive
  bool IsEmpty() const { return left >= right || top >= bottom; }
};

// These round toward minus and plus infinity, which plain division does not do for negative
// values: FloorDiv(-5, 16) is -1, and CeilDiv(5, 16) is 1.
int FloorDiv(int64_t num, int64_t den) { return static_cast<int>(num / den - ((num % den < 0) ? 1 : 0)); }
int CeilDiv(int64_t num, int64_t den) { return static_cast<int>(num / den + ((num % den > 0) ? 1 : 0)); }

// Addresses the mask in its own coordinates with no bounds check, so callers must stay inside it.
uint8_t& At(RegionMask& mask, int x, int y) {
  return mask.inside[static_cast<std::size_t>(y - mask.top) * static_cast<std::size_t>(mask.width) +
                     static_cast<std::size_t>(x - mask.left)];
}

// How many of the points of device pixel (u, v) `points` holds.
int PointsIn(const RegionMask& points, int u, int v) {
  int count = 0;
  for (int y = v * kGrid; y < (v + 1) * kGrid; ++y) {
    for (int x = u * kGrid; x < (u + 1) * kGrid; ++x) count += points.At(x, y) ? 1 : 0;
  }
  return count;
}

}  // namespace

CoveredPixels ReadCoverage(const PolygonList& polygons, int width, int height, int quarters) {
  // At quarters 5, a 10-pixel-wide picture takes ceil(50 / 4) = 13 device pixels, and each picture
  // pixel spans 16 * 5 / 4 = 20 points.
  const int deviceWidth = CeilDiv(int64_t{width} * quarters, 4);
  const int deviceHeight = CeilDiv(int64_t{height} * quarters, 4);
  const int pointsPerPixel = kGrid * quarters / 4;  // in a picture pixel, each way
  CoveredPixels covered{BlankRegion(0, 0, deviceWidth, deviceHeight), BlankRegion(0, 0, deviceWidth, deviceHeight),
                        BlankRegion(0, 0, deviceWidth, deviceHeight)};
  PolygonList one;
  for (int stripeTop = 0; stripeTop < deviceHeight; stripeTop += kStripeRows) {
    const int stripeBottom = std::min(deviceHeight, stripeTop + kStripeRows);
    RegionMask together =
        BlankRegion(0, stripeTop * kGrid, deviceWidth * kGrid, (stripeBottom - stripeTop) * kGrid);
    for (const PolygonView polygon : polygons) {
      if (polygon.size() < 3) continue;
      const WorkingArea bounds = PolygonBounds(polygon);
      // Bounds go from picture pixels to points and then to device pixels, rounded outward. For
      // example, a right bound of 9 at 20 points is 180 points, and ceil(180 / 16) = 12.
      const DeviceBox box{std::max(FloorDiv(int64_t{bounds.AreaLeft} * pointsPerPixel, kGrid), 0),
                          std::max(FloorDiv(int64_t{bounds.AreaTop} * pointsPerPixel, kGrid), stripeTop),
                          std::min(CeilDiv(int64_t{bounds.AreaRight} * pointsPerPixel, kGrid), deviceWidth),
                          std::min(CeilDiv(int64_t{bounds.AreaBottom} * pointsPerPixel, kGrid), stripeBottom)};
      if (box.IsEmpty()) continue;
      one.Clear();
      one.Append(polygon);
      RegionMask points = BlankRegion(box.left * kGrid, box.top * kGrid, (box.right - box.left) * kGrid,
                                      (box.bottom - box.top) * kGrid);
      ScanFill(one, ScanRule::Winding, pointsPerPixel, points);
      for (int v = box.top; v < box.bottom; ++v) {
        for (int u = box.left; u < box.right; ++u) {
          const int count = PointsIn(points, u, v);
          if (count == kGrid * kGrid) At(covered.wholly, u, v) = 1;
          if (count > 0) At(covered.partly, u, v) = 1;
        }
      }
      for (int y = points.top; y < points.top + points.height; ++y) {
        for (int x = points.left; x < points.left + points.width; ++x) At(together, x, y) |= At(points, x, y);
      }
    }
    for (int v = stripeTop; v < stripeBottom; ++v) {
      for (int u = 0; u < deviceWidth; ++u) {
        // Pixels already wholly covered by one polygon are not seams.
        if (!At(covered.wholly, u, v) && PointsIn(together, u, v) == kGrid * kGrid) At(covered.seams, u, v) = 1;
      }
    }
  }
  for (std::size_t i = 0; i < covered.partly.inside.size(); ++i) {
    if (covered.wholly.inside[i]) covered.partly.inside[i] = 0;
  }
  return covered;
}

}  // namespace quorvel
