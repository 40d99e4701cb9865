#include "toolkit/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quorvel {

namespace {

constexpr int kGap = 8;

// Moves the outer top-left corner of `window` to `at`, or as near as the
// screen of `anchor` allows.
void MoveOnScreen(const QWidget& anchor, QWidget& window, QPoint at) {
  const QPoint kept = KeptOnScreen(at, window.frameGeometry().size(), ScreenOf(anchor));
  window.move(window.pos() + kept - window.frameGeometry().topLeft());
}

}  // namespace

const QScreen* ScreenOf(const QWidget& window) {
  return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

QPoint KeptOnScreen(QPoint at, QSize frame, const QScreen* screen) {
  if (!screen) return at;
  const QRect available = screen->availableGeometry();
  return QPoint(std::max(available.left(), std::min(at.x(), available.right() + 1 - frame.width())),
                std::max(available.top(), std::min(at.y(), available.bottom() + 1 - frame.height())));
}

void PlaceBeside(const QWidget& anchor, QWidget& window) {
  const QRect beside = anchor.frameGeometry();
  const int width = window.frameGeometry().width();
  int left = beside.right() + 1 + kGap;
  const QScreen* screen = ScreenOf(anchor);
  if (screen && left + width > screen->availableGeometry().right() + 1) left = beside.left() - kGap - width;
  MoveOnScreen(anchor, window, QPoint(left, beside.top()));
}

void PlaceUnder(const QWidget& anchor, QWidget& window) {
  const QRect above = anchor.frameGeometry();
  MoveOnScreen(anchor, window, QPoint(above.left(), above.bottom() + 1 + kGap));
}

}  // namespace quorvel
