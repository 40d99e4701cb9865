#pragma once
// Trace lines stay visible on any picture: each gets a thin edge in a colour
// far from its own, so a line that matches the picture under it still shows
// by its edge, and one that matches its edge still shows against the
// picture.

#include <QColor>

namespace quorvel {

// Black along light lines, white along dark ones (by perceived lightness).
inline QColor ContrastingEdge(const QColor& line) {
  const int lightness = (299 * line.red() + 587 * line.green() + 114 * line.blue()) / 1000;
  return lightness >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace quorvel
