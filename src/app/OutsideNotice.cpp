/*
 * Adds the outside notice to a status line only when a non-empty offer lies outside the picture.
 */
#include "app/OutsideNotice.h"

#include "regionfile/OutlineExtent.h"

namespace quorvel {

QString WithOutsideNotice(const QString& status, PolygonView offered, int width, int height) {
  if (offered.empty() || !LiesOutsidePicture(offered, width, height)) return status;
  return status + QLatin1Char(' ') + kOutsideNotice;
}

}  // namespace quorvel
