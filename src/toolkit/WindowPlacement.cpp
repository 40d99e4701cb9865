#include "toolkit/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quorvel {

namespace {
constexpr int kGap = 8;
}

void PlaceBeside(const QWidget& anchor, QWidget& window) {
  const QRect beside = anchor.frameGeometry();
  const QRect screen = anchor.screen()->availableGeometry();
  const QSize size = window.frameGeometry().size();
  int left = beside.right() + 1 + kGap;
  if (left + size.width() > screen.right() + 1) left = beside.left() - kGap - size.width();
  left = std::max(screen.left(), std::min(left, screen.right() + 1 - size.width()));
  const int top = std::max(screen.top(), std::min(beside.top(), screen.bottom() + 1 - size.height()));
  window.move(window.pos() + QPoint(left, top) - window.frameGeometry().topLeft());
}

}  // namespace quorvel
