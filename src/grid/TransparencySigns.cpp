/*
 * Counts the transparent pixels of a visible-pixel mask, how many of them are lone pinholes with
 * four visible neighbours, and how many lie strictly between visible pixels along both their row
 * and column. It also tells whether every transparent pixel sits on the mask's border.
 */
#include "grid/TransparencySigns.h"

#include <algorithm>
#include <vector>

namespace quorvel {

TransparencySigns ReadTransparencySigns(const RegionMask& visible) {
  const int width = visible.width;
  const int height = visible.height;
  const auto shown = [&visible, width](int x, int y) {
    return visible.inside[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
  };
  // The first and last visible pixel of each row and each column.
  std::vector<int> rowFirst(static_cast<std::size_t>(height), width);
  std::vector<int> rowLast(static_cast<std::size_t>(height), -1);
  std::vector<int> columnFirst(static_cast<std::size_t>(width), height);
  std::vector<int> columnLast(static_cast<std::size_t>(width), -1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!shown(x, y)) continue;
      rowFirst[y] = std::min(rowFirst[y], x);
      // x only grows, so the last visible x seen is the row's maximum.
      rowLast[y] = x;
      columnFirst[x] = std::min(columnFirst[x], y);
      columnLast[x] = y;
    }
  }

  TransparencySigns signs;
  signs.pixels = static_cast<long>(width) * height;
  bool allOnEdge = true;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (shown(x, y)) continue;
      ++signs.transparent;
      const bool onEdge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      allOnEdge = allOnEdge && onEdge;
      // Edge pixels are excluded first, so the four neighbour reads stay within the mask.
      if (!onEdge && shown(x - 1, y) && shown(x + 1, y) && shown(x, y - 1) && shown(x, y + 1)) ++signs.pinHoles;
      if (rowFirst[y] < x && x < rowLast[y] && columnFirst[x] < y && y < columnLast[x]) ++signs.inside;
    }
  }
  // With no transparent pixel, allOnEdge stays true but onlyFrame is false.
  signs.onlyFrame = signs.transparent > 0 && allOnEdge;
  return signs;
}

}  // namespace quorvel
