#include "toolkit/ShapedPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorvel {

ShapedPicture::ShapedPicture(QWidget& owner) : QWidget(&owner, Qt::Window | Qt::FramelessWindowHint) {
}

void ShapedPicture::Show(const QImage& picture, const QRegion& shape) {
  picture_ = picture;
  if (shape.isEmpty()) {
    // An empty mask would show the whole rectangle instead.
    hide();
    return;
  }
  setFixedSize(picture.size());
  setMask(shape);
  update();
  show();
}

void ShapedPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

void ShapedPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) grabbedAt_ = event->position().toPoint();
}

void ShapedPicture::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - grabbedAt_);
}

}  // namespace quorvel
