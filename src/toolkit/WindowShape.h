#pragma once
// A window's shape, however many rectangles it takes.

#include <QRegion>

class QWidget;

namespace quorvel {

// Cuts top-level `window` to `shape`, in its own pixels. On X11 the shape
// goes to the server as a one-bit picture: Qt sends a region as a single
// list of rectangles, which a finely cut shape (a noise picture's region
// has hundreds of thousands) makes larger than the longest request the
// server takes, and the window is then left without any shape. Elsewhere
// the shape is Qt's widget mask.
void SetWindowShape(QWidget& window, const QRegion& shape);

}  // namespace quorvel
