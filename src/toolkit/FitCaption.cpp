/*
 * Shrinks a label's font one point at a time, starting from its parent's font, until the caption
 * fits the label's content width. It never goes below 6 points.
 */
#include "toolkit/FitCaption.h"

#include <QFontMetrics>
#include <QLabel>

namespace quorvel {

namespace {
constexpr int kSmallestPointSize = 6;
}

void FitCaption(QLabel& label) {
  QFont font = label.parentWidget() ? label.parentWidget()->font() : label.font();
  const int room = label.contentsRect().width();
  while (font.pointSize() > kSmallestPointSize && QFontMetrics(font).horizontalAdvance(label.text()) > room) {
    font.setPointSize(font.pointSize() - 1);
  }
  label.setFont(font);
}

}  // namespace quorvel
