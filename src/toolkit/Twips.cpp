/*
 * Turns a screen's logical DPI into twips per pixel on each axis.
 */
#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorvel {

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

TwipsPerPixel ScreenTwipsPerPixel(const QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  // With no screen at all, the defaults of 15 twips per pixel stand.
  if (!screen) return TwipsPerPixel{};
  // 1440 / 96 DPI gives 15; at 120 DPI it gives 12.
  return TwipsPerPixel{kTwipsPerInch / screen->logicalDotsPerInchX(), kTwipsPerInch / screen->logicalDotsPerInchY()};
}

}  // namespace quorvel
