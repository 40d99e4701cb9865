#pragma once
// Where a window of the program's own goes: on its screen, and beside
// another.

#include <QPoint>
#include <QSize>

class QScreen;
class QWidget;

namespace quorvel {

// The screen `window` is on, or the primary screen while it has none; null
// only where there is no screen at all.
const QScreen* ScreenOf(const QWidget& window);

// The outer top-left corner nearest `at` for an outer frame of `frame`
// pixels that keeps it on the available part of `screen` (without panels
// and docks), its top-left corner first where it is too large; `at` itself
// without a screen.
QPoint KeptOnScreen(QPoint at, QSize frame, const QScreen* screen);

// Moves `window` beside `anchor`, tops level: to its right where the screen
// has room, else to its left, and kept on the screen.
void PlaceBeside(const QWidget& anchor, QWidget& window);

// Moves `window` under `anchor`, left edges level, and keeps it on the
// screen.
void PlaceUnder(const QWidget& anchor, QWidget& window);

}  // namespace quorvel
