#pragma once
// A left-button drag over a picture surface as the mouse makes it: press,
// a move with the button held, release. Points are in surface pixels from
// the picture's top-left corner.

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>

#include "toolkit/PictureSurface.h"

namespace quorvel::test {

inline void DragOver(PictureSurface& surface, QPoint from, QPoint to) {
  const QPoint origin = surface.contentsRect().topLeft();
  QTest::mousePress(&surface, Qt::LeftButton, {}, origin + from);
  const QPointF local = origin + to;
  QMouseEvent move(QEvent::MouseMove, local, surface.mapToGlobal(local), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&surface, &move);
  QTest::mouseRelease(&surface, Qt::LeftButton, {}, origin + to);
}

}  // namespace quorvel::test
