/*
 * Shows a skin's windows as a column of ShapedPicture windows created under the owner and reused
 * from one Show to the next. Show sets each window's title, picture, shape and place, and records
 * each one's top so that MoveTo can shift them all. Hide hides them all.
 */
#include "app/SkinWindowStack.h"

#include <QTransform>
#include <QWidget>

#include "toolkit/MaskRegion.h"
#include "toolkit/ShapedPicture.h"

namespace quorvel {

namespace {

QRegion ZoomedShape(const SkinWindowStack::Window& window, int zoom) {
  // With no shape, the window is the picture's whole rectangle. Above a zoom of 1 the region is
  // scaled, so a 10 x 4 rectangle at zoom 2 becomes 20 x 8.
  const QRegion shape = window.shape ? MaskToRegion(*window.shape) : QRegion(window.picture.rect());
  return zoom == 1 ? shape : QTransform::fromScale(zoom, zoom).map(shape);
}

}  // namespace

SkinWindowStack::SkinWindowStack(QWidget& owner) : QObject(&owner), owner_(owner) {}

void SkinWindowStack::Show(const std::vector<Window>& windows, int zoom, QPoint topLeft) {
  // Windows are only ever added; those beyond the ones given are hidden below.
  while (shown_.size() < windows.size()) {
    shown_.push_back(new ShapedPicture(owner_));
    shown_.back()->setObjectName(QStringLiteral("SkinWindow%1").arg(shown_.size()));
  }
  tops_.assign(shown_.size(), 0);
  int top = 0;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    ShapedPicture& shown = *shown_[i];
    // A hidden window adds no height, so the next window shown docks directly under the last one
    // shown.
    tops_[i] = top;
    if (i >= windows.size() || windows[i].picture.isNull()) {
      shown.hide();
      continue;
    }
    const Window& window = windows[i];
    shown.setWindowTitle(window.title);
    shown.move(topLeft + QPoint(0, top));
    shown.Show(window.picture.scaled(window.picture.size() * zoom), ZoomedShape(window, zoom));
    // With pictures 14 and 116 high at zoom 2, the tops are 0 and 28, and the next window would
    // start at 260.
    top += window.picture.height() * zoom;
  }
}

void SkinWindowStack::MoveTo(QPoint topLeft) {
  for (std::size_t i = 0; i < shown_.size(); ++i) shown_[i]->move(topLeft + QPoint(0, tops_[i]));
}

void SkinWindowStack::Hide() {
  for (ShapedPicture* shown : shown_) shown->hide();
}

}  // namespace quorvel
