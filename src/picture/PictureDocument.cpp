/*
 * Holds a decoded picture in 32-bit RGB with a surface reading its pixels in place, and seeds the
 * colour rule and margin from the top-left pixel.
 */
#include "picture/PictureDocument.h"

#include <utility>

namespace quorvel {

PictureDocument::PictureDocument(QImage picture, QString file) { Load(std::move(picture), std::move(file)); }

bool PictureDocument::Load(QImage picture, QString file) {
  if (picture.isNull()) return false;
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  file_ = std::move(file);
  // With four bytes per pixel, bytesPerLine / 4 is the row stride in pixels.
  surface_ = SurfaceImage(reinterpret_cast<const uint32_t*>(picture_.constBits()), picture_.width(),
                          picture_.height(), static_cast<int>(picture_.bytesPerLine() / 4));
  const Colour topLeft = surface_.PixelColour(0, 0);
  rule_.chosen = topLeft;
  surface_.SetBackground(topLeft);
  return true;
}

}  // namespace quorvel
