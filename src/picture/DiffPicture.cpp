#include "picture/DiffPicture.h"

namespace quorvel {

namespace {

// A quarter of the colour over three quarters of white: the shapes stay
// recognisable while the mismatches stand out.
QRgb Faded(QRgb colour) {
  const auto fade = [](int channel) { return (channel + 3 * 255) / 4; };
  return qRgb(fade(qRed(colour)), fade(qGreen(colour)), fade(qBlue(colour)));
}

}  // namespace

QImage DiffPicture(const QImage& picture, const RegionMask& visible, const RegionMask& region) {
  QImage diff(picture.size(), QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    auto* target = reinterpret_cast<QRgb*>(diff.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const bool seen = visible.At(x, y);
      const bool covered = region.At(x, y);
      target[x] = covered && !seen ? kWronglyInsideColour : seen && !covered ? kWronglyOutsideColour : Faded(source[x]);
    }
  }
  return diff;
}

}  // namespace quorvel
