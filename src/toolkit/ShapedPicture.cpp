/*
 * Show shrinks the picture, sizes the window, cuts it to a shape and shows it; paintEvent draws
 * from the stored picture. A left-button press and move drag the window, and a close request is
 * passed on as CloseRequested.
 */
#include "toolkit/ShapedPicture.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/WindowShape.h"

namespace quorvel {

ShapedPicture::ShapedPicture(QWidget& owner) : QWidget(&owner, Qt::Window | Qt::FramelessWindowHint) {
}

void ShapedPicture::Show(const QImage& picture, const QRegion& shape, int divisor) {
  // The division rounds up: 101×50 with divisor 2 gives 51×25.
  const QSize shrunk((picture.width() + divisor - 1) / divisor, (picture.height() + divisor - 1) / divisor);
  picture_ = divisor > 1 ? picture.scaled(shrunk, Qt::IgnoreAspectRatio, Qt::FastTransformation) : picture;
  if (shape.isEmpty()) {
    // An empty mask would show the whole rectangle instead.
    hide();
    return;
  }
  // The size comes first because SetWindowShape reads the window's size.
  setFixedSize(picture_.size());
  SetWindowShape(*this, shape);
  update();
  show();
}

void ShapedPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Window pixels match picture pixels, so the damaged rectangle is copied from the same place in
  // the picture.
  painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

void ShapedPicture::mousePressEvent(QMouseEvent* event) {
  // The grab offset keeps the same picture pixel under the cursor while dragging.
  if (event->button() == Qt::LeftButton) grabbedAt_ = event->position().toPoint();
}

void ShapedPicture::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - grabbedAt_);
}

// Closed by the window manager, the preview closes as its owner closes it.
void ShapedPicture::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open; the owner decides.
  event->ignore();
  emit CloseRequested();
}

}  // namespace quorvel
