#pragma once
// Pixel masks written as small ASCII drawings: '#' is a pixel in the mask,
// any other character one outside; row r of the drawing is y = top + r,
// column c is x = left + c. Outlines as plain pairs.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "grid/RegionMask.h"
#include "tracer/Outline.h"

namespace quorvel::test {

inline RegionMask MaskFromAscii(const std::vector<std::string>& rows, int left = 0, int top = 0) {
  RegionMask mask{left, top, rows.empty() ? 0 : static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                  {}};
  for (const std::string& row : rows) {
    for (char ch : row) mask.inside.push_back(ch == '#' ? 1 : 0);
  }
  return mask;
}

// The mask over any window, '.' outside its bounds.
inline std::vector<std::string> MaskToAscii(const RegionMask& mask, int left, int top, int width, int height) {
  std::vector<std::string> rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) row += mask.At(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<std::string> MaskToAscii(const RegionMask& mask) {
  return MaskToAscii(mask, mask.left, mask.top, mask.width, mask.height);
}

// An outline as plain pairs, so that a failing comparison prints readably.
using Points = std::vector<std::pair<int, int>>;

inline Points AsPoints(const Outline& outline) {
  Points points;
  for (Coord c : outline) points.emplace_back(c.X, c.Y);
  return points;
}

}  // namespace quorvel::test
