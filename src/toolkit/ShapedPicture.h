#pragma once
// A frameless window that shows a picture at one screen pixel per picture
// pixel, cut to a shape: a window as a skinned player shows it. A drag on
// any of its pixels moves it.

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace quorvel {

class ShapedPicture : public QWidget {
  Q_OBJECT

 public:
  // A window of its own that belongs to `owner`: it is kept above it and
  // goes with it.
  explicit ShapedPicture(QWidget& owner);

  // Shows `picture` divided in size by `divisor`, cut to `shape` (in the
  // window's pixels). A shape without pixels leaves nothing to show, so
  // the window hides.
  void Show(const QImage& picture, const QRegion& shape, int divisor = 1);

 signals:
  // The user asked it to close.
  void CloseRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage picture_;
  QPoint grabbedAt_;  // where the drag took hold, in window coordinates
};

}  // namespace quorvel
