#include "toolkit/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quorvel {

namespace {

constexpr int kGap = 8;

// Moves the outer top-left corner of `window` to `at`, or as near as the
// screen of `anchor` allows.
void MoveOnScreen(const QWidget& anchor, QWidget& window, QPoint at) {
  const QRect screen = anchor.screen()->availableGeometry();
  const QSize size = window.frameGeometry().size();
  const QPoint kept(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width())),
                    std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height())));
  window.move(window.pos() + kept - window.frameGeometry().topLeft());
}

}  // namespace

void PlaceBeside(const QWidget& anchor, QWidget& window) {
  const QRect beside = anchor.frameGeometry();
  const int width = window.frameGeometry().width();
  int left = beside.right() + 1 + kGap;
  if (left + width > anchor.screen()->availableGeometry().right() + 1) left = beside.left() - kGap - width;
  MoveOnScreen(anchor, window, QPoint(left, beside.top()));
}

void PlaceUnder(const QWidget& anchor, QWidget& window) {
  const QRect above = anchor.frameGeometry();
  MoveOnScreen(anchor, window, QPoint(above.left(), above.bottom() + 1 + kGap));
}

}  // namespace quorvel
