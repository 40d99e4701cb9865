#include "toolkit/MaskRegion.h"

#include <QRect>
#include <cstddef>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

using Runs = std::vector<std::pair<int, int>>;  // first column, one past the last

// The least whole number not below value / divisor (divisor > 0).
int CeilDiv(int value, int divisor) { return value >= 0 ? (value + divisor - 1) / divisor : -(-value / divisor); }

// The runs of shrunk row `y` (the mask's row y * divisor), in shrunk columns.
Runs RowRuns(const RegionMask& mask, int y, int divisor) {
  Runs runs;
  const uint8_t* flags =
      mask.inside.data() + static_cast<std::size_t>(y * divisor - mask.top) * static_cast<std::size_t>(mask.width);
  const auto inside = [&](int x) { return flags[x * divisor - mask.left] != 0; };
  const int end = CeilDiv(mask.left + mask.width, divisor);
  for (int x = CeilDiv(mask.left, divisor); x < end;) {
    if (!inside(x)) {
      ++x;
      continue;
    }
    const int first = x;
    while (x < end && inside(x)) ++x;
    runs.emplace_back(first, x);
  }
  return runs;
}

}  // namespace

// The rectangles come out in bands, sorted by top and then left, none
// touching another of its band: the form QRegion::setRects takes as it is.
QRegion MaskToRegion(const RegionMask& mask, int divisor) {
  std::vector<QRect> rects;
  Runs band;
  int bandTop = 0;
  const auto closeBand = [&](int bottom) {
    for (const auto& [first, end] : band) rects.emplace_back(first, bandTop, end - first, bottom - bandTop);
  };
  const int top = CeilDiv(mask.top, divisor);
  const int end = CeilDiv(mask.top + mask.height, divisor);
  for (int y = top; y < end; ++y) {
    Runs runs = RowRuns(mask, y, divisor);
    if (runs == band) continue;
    closeBand(y);
    band = std::move(runs);
    bandTop = y;
  }
  closeBand(end);

  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

}  // namespace quorvel
