/*
 * Emits Clicked after the base handling, only when the left button is released inside the label.
 */
#include "toolkit/ClickLabel.h"

#include <QMouseEvent>

namespace quorvel {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A release outside the label's rectangle, after dragging off it, is not a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

}  // namespace quorvel
