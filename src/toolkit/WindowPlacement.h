#pragma once
// Where a window of the program's own goes beside another.

class QWidget;

namespace quorvel {

// Moves `window` beside `anchor`, tops level: to its right where the screen
// has room, else to its left, and kept on the screen.
void PlaceBeside(const QWidget& anchor, QWidget& window);

// Moves `window` under `anchor`, left edges level, and keeps it on the
// screen.
void PlaceUnder(const QWidget& anchor, QWidget& window);

}  // namespace quorvel
