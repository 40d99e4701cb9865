/*
 * Works out the main window's placement and size in twips from plain arithmetic on its arguments.
 * LayoutForPicture gives the window and status line around a picture, and WithStatusLineBelow may
 * then grow that layout so the status line clears the controls.
 */
#include "app/WindowSizing.h"

#include <algorithm>
#include <cmath>

#include "grid/Surface.h"

namespace quorvel {

namespace {
constexpr int kExtraWidth = 1170;   // the controls left of the surface and the frame
constexpr int kExtraHeight = 1065;  // the buttons above, the status line below and the title bar
constexpr int kMinimumWidth = 6315;
constexpr int kMinimumHeight = 2715;
constexpr int kStatusBarRise = 250;
constexpr int kStatusBarHeight = 255;
}  // namespace

int CentredEdge(double screenTwips, double windowTwips) {
  // std::nearbyint rounds halves to the even neighbour in the default mode.
  const long freeSpace = std::lrint(std::nearbyint(screenTwips - windowTwips));
  // Integer division truncates, so a free space of 12885 twips gives an edge at 6442.
  return static_cast<int>(freeSpace / 2);
}

QSize SurfaceSizeLimit(QSize screenTwips, TwipsPerPixel scale) {
  // The casts truncate, so 18030 free twips at 15 twips per pixel give 1202 pixels.
  return QSize(static_cast<int>((screenTwips.width() - kExtraWidth) / scale.x),
               static_cast<int>((screenTwips.height() - kExtraHeight) / scale.y));
}

PictureLayout LayoutForPicture(QSize picture, QSize shown, TwipsPerPixel scale, int surfaceFramePixels,
                               QSize windowFrame) {
  const int margin = SurfaceImage::kMargin;
  const double surfaceWidth = (shown.width() + 2 * surfaceFramePixels) * scale.x;
  const double surfaceHeight = (shown.height() + 2 * surfaceFramePixels) * scale.y;
  // Example: 300 shown pixels, a 2-pixel frame and 15 twips per pixel give 4560 + 1170 = 5730, so
  // the minimum of 6315 applies.
  const int windowWidth = std::max(static_cast<int>(std::lround(surfaceWidth)) + kExtraWidth, kMinimumWidth);
  const int windowHeight = std::max(static_cast<int>(std::lround(surfaceHeight)) + kExtraHeight, kMinimumHeight);
  const QSize inner = QSize(windowWidth, windowHeight) - windowFrame;

  PictureLayout layout;
  layout.windowOuter = QSize(windowWidth, windowHeight);
  layout.statusBar = QRect(0, inner.height() - kStatusBarRise, inner.width(), kStatusBarHeight);
  layout.area = AreaForSurface(picture.width() + margin, picture.height() + margin);
  return layout;
}

PictureLayout WithStatusLineBelow(PictureLayout layout, int controlsBottom, QSize windowFrame) {
  const int statusTop = layout.windowOuter.height() - windowFrame.height() - kStatusBarRise;
  // Example: controls ending at 2600 with the status line at 2450 grow the window and move the
  // status line down by 150.
  const int missing = controlsBottom - statusTop;
  if (missing > 0) {
    layout.windowOuter.rheight() += missing;
    layout.statusBar.translate(0, missing);
  }
  return layout;
}

}  // namespace quorvel
