#include "toolkit/FormGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorvel {

QSize FormGeometry::FramePixels() const {
  return window_.frameGeometry().size() - window_.size();
}

QSize FormGeometry::OuterSize() const { return scale_.ToTwips(window_.frameGeometry().size()); }

QSize FormGeometry::InnerSize() const { return scale_.ToTwips(window_.size()); }

void FormGeometry::SetOuterSize(QSize twips) { window_.setFixedSize(scale_.ToPixels(twips) - FramePixels()); }

void FormGeometry::SetInnerSize(QSize twips) { window_.setFixedSize(scale_.ToPixels(twips)); }

void FormGeometry::MoveOuterTo(QPoint twips) { window_.move(scale_.ToPixels(twips)); }

QSize FormGeometry::ScreenSize() const {
  const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
  return screen ? scale_.ToTwips(screen->size()) : QSize();
}

}  // namespace quorvel
