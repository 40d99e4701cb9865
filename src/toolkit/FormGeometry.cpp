/*
 * Reads and sets a window's outer and inner sizes and its position in twips, converting through
 * the scale it was given. The frame's extent is the frame geometry minus the client size. Setting
 * an outer size subtracts that extent, and every size set this way is fixed.
 */
#include "toolkit/FormGeometry.h"

#include <QScreen>
#include <QWidget>

#include "toolkit/WindowPlacement.h"

namespace quorvel {

QSize FormGeometry::FramePixels() const {
  return window_.frameGeometry().size() - window_.size();
}

QSize FormGeometry::OuterSize() const { return scale_.ToTwips(window_.frameGeometry().size()); }

QSize FormGeometry::InnerSize() const { return scale_.ToTwips(window_.size()); }

// Example: an outer size of 200x150 pixels, with a frame of 10x30, gives a fixed client size of
// 190x120.
void FormGeometry::SetOuterSize(QSize twips) { window_.setFixedSize(scale_.ToPixels(twips) - FramePixels()); }

void FormGeometry::SetInnerSize(QSize twips) { window_.setFixedSize(scale_.ToPixels(twips)); }

void FormGeometry::MoveOuterTo(QPoint twips) { window_.move(scale_.ToPixels(twips)); }

const QScreen* FormGeometry::Screen() const { return ScreenOf(window_); }

QSize FormGeometry::ScreenSize() const {
  const QScreen* screen = Screen();
  // Gives an empty size when the window has no screen.
  return screen ? scale_.ToTwips(screen->size()) : QSize();
}

QSize FormGeometry::AvailableSize() const {
  const QScreen* screen = Screen();
  return screen ? scale_.ToTwips(screen->availableGeometry().size()) : QSize();
}

void FormGeometry::KeepOnScreen() {
  const QRect frame = window_.frameGeometry();
  const QPoint kept = KeptOnScreen(frame.topLeft(), frame.size(), Screen());
  if (kept != frame.topLeft()) window_.move(kept);
}

}  // namespace quorvel
