#include "toolkit/MaskRegion.h"

#include <QRect>
#include <cstddef>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

using Runs = std::vector<std::pair<int, int>>;  // first column, one past the last

Runs RowRuns(const RegionMask& mask, int row) {
  Runs runs;
  const uint8_t* flags = mask.inside.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(mask.width);
  for (int x = 0; x < mask.width;) {
    if (!flags[x]) {
      ++x;
      continue;
    }
    const int first = x;
    while (x < mask.width && flags[x]) ++x;
    runs.emplace_back(mask.left + first, mask.left + x);
  }
  return runs;
}

}  // namespace

// The rectangles come out in bands, sorted by top and then left, none
// touching another of its band: the form QRegion::setRects takes as it is.
QRegion MaskToRegion(const RegionMask& mask) {
  std::vector<QRect> rects;
  Runs band;
  int bandTop = 0;
  const auto closeBand = [&](int bottom) {
    for (const auto& [first, end] : band) rects.emplace_back(first, bandTop, end - first, bottom - bandTop);
  };
  for (int row = 0; row < mask.height; ++row) {
    Runs runs = RowRuns(mask, row);
    if (runs == band) continue;
    closeBand(mask.top + row);
    band = std::move(runs);
    bandTop = mask.top + row;
  }
  closeBand(mask.top + mask.height);

  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

}  // namespace quorvel
