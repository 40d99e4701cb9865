/*
 * Binds four Ctrl key shortcuts and the surface's wheel signal to zoom changes, all funnelled
 * through ZoomTo, which calls the refit callback only when the surface's zoom actually changed.
 */
#include "app/ZoomControls.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "toolkit/PictureSurface.h"

namespace quorvel {

ZoomControls::ZoomControls(QWidget& window, PictureSurface& surface, std::function<void()> refit)
    : QObject(&window), surface_(surface), refit_(std::move(refit)) {
  const std::pair<QKeySequence, std::function<void()>> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { ZoomBy(1); }},
      // Where plus needs Shift, the key it shares.
      {QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomBy(1); }},
      {QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { ZoomBy(-1); }},
      {QKeySequence(Qt::CTRL | Qt::Key_0), [this] { ZoomTo(PictureSurface::kMinZoom); }},
  };
  for (const auto& [sequence, action] : keys) {
    auto* shortcut = new QShortcut(sequence, &window);
    connect(shortcut, &QShortcut::activated, this, action);
  }
  connect(&surface_, &PictureSurface::ZoomWheel, this, &ZoomControls::ZoomBy);
}

void ZoomControls::ZoomBy(int steps) { ZoomTo(surface_.Zoom() + steps); }

void ZoomControls::ZoomTo(int zoom) {
  const int before = surface_.Zoom();
  surface_.SetZoom(zoom);
  // Compared after SetZoom because the surface keeps zoom within its range; at an end of the range
  // the zoom stays put and refit is skipped.
  if (surface_.Zoom() != before) refit_();
}

}  // namespace quorvel
