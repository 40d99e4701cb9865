#pragma once
// Where a window of the program's own goes: on its screen, and beside
// another without covering it.

#include <QPoint>
#include <QRect>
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

// Where a framed window goes above a frameless one, the two as one stack.
// Both corners are for QWidget::move, which places a window's outer frame.
struct StackPlacement {
  QPoint upper;     // the upper window's outer top-left corner
  QPoint lower;     // the lower window's top-left corner
  int divisor = 1;  // the lower window is its full size divided by this
};

// A place for the stack of `upper` over a frameless window of `lowerSize`
// that covers nothing of `anchor` and lies on the available part of its
// screen: to its right, left, below or above, level with it as far as the
// screen allows. Where no side has room even for the lower window shrunk,
// the stack goes inside `refuge` (in global pixels: a part of `anchor`
// that it may cover). The lower window is divided by the least whole
// number that lets it fit.
StackPlacement PlaceStackBeside(const QWidget& anchor, const QRect& refuge, const QWidget& upper, QSize lowerSize);

}  // namespace quorvel
