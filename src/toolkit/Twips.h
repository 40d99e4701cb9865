#pragma once
// Window and control geometry is laid out in twips (1/1440 inch); Qt places
// widgets in logical pixels. The scale comes from the screen's logical DPI:
// 15 twips per pixel at 96 DPI.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

class QScreen;

namespace quorvel {

struct TwipsPerPixel {
  double x = 15.0;
  double y = 15.0;

  int ToPixelsX(int twips) const { return static_cast<int>(std::lround(twips / x)); }
  int ToPixelsY(int twips) const { return static_cast<int>(std::lround(twips / y)); }
  int ToTwipsX(int pixels) const { return static_cast<int>(std::lround(pixels * x)); }
  int ToTwipsY(int pixels) const { return static_cast<int>(std::lround(pixels * y)); }

  QSize ToPixels(QSize twips) const { return {ToPixelsX(twips.width()), ToPixelsY(twips.height())}; }
  QSize ToTwips(QSize pixels) const { return {ToTwipsX(pixels.width()), ToTwipsY(pixels.height())}; }
  QPoint ToPixels(QPoint twips) const { return {ToPixelsX(twips.x()), ToPixelsY(twips.y())}; }
  QRect ToPixels(const QRect& twips) const { return {ToPixels(twips.topLeft()), ToPixels(twips.size())}; }
};

// The scale of `screen`, or of the primary screen when it is null.
TwipsPerPixel ScreenTwipsPerPixel(const QScreen* screen = nullptr);

}  // namespace quorvel
