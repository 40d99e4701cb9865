#pragma once
// The outer size of a window (frame and title bar included) and its inner
// (client) size, read and set in twips. Before the window manager has
// framed the window, and on platforms without decorations, outer and inner
// sizes are the same.

#include <QPoint>
#include <QSize>

#include "toolkit/Twips.h"

class QScreen;
class QWidget;

namespace quorvel {

class FormGeometry {
 public:
  FormGeometry(QWidget& window, TwipsPerPixel scale) : window_(window), scale_(scale) {}

  QSize OuterSize() const;
  QSize InnerSize() const;

  // The window gets this outer size and keeps it: the user cannot resize it.
  void SetOuterSize(QSize twips);
  void SetInnerSize(QSize twips);
  void MoveOuterTo(QPoint twips);

  // The screen the window is on, in twips; all of it, and the part that
  // windows may take (without panels and docks).
  QSize ScreenSize() const;
  QSize AvailableSize() const;

  // Moves the window the least that puts its outer frame on the available
  // part of its screen, its top-left corner first where it is too large.
  void KeepOnScreen();

 private:
  QSize FramePixels() const;
  const QScreen* Screen() const;

  QWidget& window_;
  TwipsPerPixel scale_;
};

}  // namespace quorvel
