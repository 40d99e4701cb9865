/*
 * Stores the fill colour and repaints; painting fills the widget with it inside a one-pixel black
 * frame.
 */
#include "toolkit/ColourSwatch.h"

#include <QPainter>

namespace quorvel {

void ColourSwatch::SetFillColour(Colour colour) {
  fill_ = colour;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(QColor::fromRgb(static_cast<QRgb>(fill_) & 0xFFFFFFu));
  // Shrunk by one so that the pen's right and bottom edges fall inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace quorvel
