#include "toolkit/WindowShape.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstring>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace quorvel {

namespace {

Display* X11Display() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

// `shape` as X bitmap data: rows of whole bytes, the first pixel in the
// lowest bit, a set bit inside.
std::vector<char> BitmapRows(const QRegion& shape, QSize size) {
  const std::size_t rowBytes = static_cast<std::size_t>((size.width() + 7) / 8);
  std::vector<char> rows(rowBytes * static_cast<std::size_t>(size.height()), 0);
  for (const QRect& rect : shape.intersected(QRect(QPoint(0, 0), size))) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      char* row = rows.data() + rowBytes * static_cast<std::size_t>(y);
      for (int x = rect.left(); x <= rect.right(); ++x) row[x / 8] = static_cast<char>(row[x / 8] | 1 << (x % 8));
    }
  }
  return rows;
}

}  // namespace

void SetWindowShape(QWidget& window, const QRegion& shape) {
  Display* display = X11Display();
  int event = 0, error = 0;
  if (!display || !XShapeQueryExtension(display, &event, &error)) {
    window.setMask(shape);
    return;
  }
  // Xlib splits a large picture into requests the server takes; the
  // server turns it into the shape.
  const QSize size = window.size();
  const std::vector<char> rows = BitmapRows(shape, size);
  const auto native = static_cast<::Window>(window.winId());
  const Pixmap bitmap = XCreateBitmapFromData(display, native, rows.data(), static_cast<unsigned>(size.width()),
                                              static_cast<unsigned>(size.height()));
  XShapeCombineMask(display, native, ShapeBounding, 0, 0, bitmap, ShapeSet);
  XFreePixmap(display, bitmap);
  XFlush(display);
}

}  // namespace quorvel
