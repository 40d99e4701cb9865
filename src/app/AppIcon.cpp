/*
 * Draws the program's icon on a 32-unit design square scaled to the requested size, and gathers
 * the 16, 32 and 64 pixel renderings into one QIcon.
 */
#include "app/AppIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace quorvel {

QImage AppIconImage(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 255));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Every coordinate below is in the 32-unit square; at side 64 each unit becomes two pixels, at
  // side 16 half a pixel.
  painter.scale(side / 32.0, side / 32.0);
  const QPolygon outline({QPoint(5, 8), QPoint(12, 4), QPoint(27, 4), QPoint(27, 27), QPoint(9, 27), QPoint(5, 20)});
  painter.setBrush(QColor(48, 48, 56));
  painter.setPen(QPen(QColor(0, 255, 0), 2));
  painter.drawPolygon(outline);
  painter.setBrush(QColor(0, 255, 0));
  painter.setPen(Qt::NoPen);
  for (const QPoint& vertex : outline) painter.drawEllipse(vertex, 2, 2);
  return image;
}

QIcon AppIcon() {
  QIcon icon;
  for (int side : {16, 32, 64}) icon.addPixmap(QPixmap::fromImage(AppIconImage(side)));
  return icon;
}

}  // namespace quorvel
