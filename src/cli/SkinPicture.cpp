/*
 * Decodes a skin bitmap with the picture loader, capped at the skin file limit, and hands the skin
 * layer its 32-bit pixel rows.
 */
#include "cli/SkinPicture.h"

#include <QImage>
#include <memory>

#include "picture/PictureFile.h"
#include "skin/SkinFiles.h"

namespace quorvel {

static_assert(kMaxSkinArchiveBytes == kMaxDecodedBytes, "a skin archive holds no more than a picture may take");

std::variant<BitmapPixels, std::string> DecodeSkinBitmap(const std::string& bytes) {
  PictureLoad load = DecodePicture(bytes, kMaxSkinFileBytes);
  if (!load.ok()) return load.error.toStdString();
  const auto image = std::make_shared<const QImage>(std::move(load.image));
  // The pixel pointer is only as valid as the image, which is why the shared image travels in the
  // result; the row stride is counted in 4-byte pixels.
  return BitmapPixels{reinterpret_cast<const std::uint32_t*>(image->constBits()), image->width(), image->height(),
                      static_cast<int>(image->bytesPerLine() / 4), image};
}

}  // namespace quorvel
