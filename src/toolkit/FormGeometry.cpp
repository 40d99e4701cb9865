#include "toolkit/FormGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quorvel {

QSize FormGeometry::FramePixels() const {
  return window_.frameGeometry().size() - window_.size();
}

QSize FormGeometry::OuterSize() const { return scale_.ToTwips(window_.frameGeometry().size()); }

QSize FormGeometry::InnerSize() const { return scale_.ToTwips(window_.size()); }

void FormGeometry::SetOuterSize(QSize twips) { window_.setFixedSize(scale_.ToPixels(twips) - FramePixels()); }

void FormGeometry::SetInnerSize(QSize twips) { window_.setFixedSize(scale_.ToPixels(twips)); }

void FormGeometry::MoveOuterTo(QPoint twips) { window_.move(scale_.ToPixels(twips)); }

const QScreen* FormGeometry::Screen() const {
  return window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
}

QSize FormGeometry::ScreenSize() const {
  const QScreen* screen = Screen();
  return screen ? scale_.ToTwips(screen->size()) : QSize();
}

QSize FormGeometry::AvailableSize() const {
  const QScreen* screen = Screen();
  return screen ? scale_.ToTwips(screen->availableGeometry().size()) : QSize();
}

void FormGeometry::KeepOnScreen() {
  const QScreen* screen = Screen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QRect frame = window_.frameGeometry();
  const int left = std::max(available.left(), std::min(frame.left(), available.right() - frame.width() + 1));
  const int top = std::max(available.top(), std::min(frame.top(), available.bottom() - frame.height() + 1));
  if (left != frame.left() || top != frame.top()) window_.move(left, top);
}

}  // namespace quorvel
