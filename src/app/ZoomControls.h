#pragma once
// The zoom keys and the wheel, wired to the picture surface: Ctrl+plus
// (or Ctrl+=) zooms in, Ctrl+minus out, Ctrl+0 back to 1x, and Ctrl with
// the wheel over the picture by one step a notch. After each change
// `refit` sizes the window around the surface.

#include <QObject>
#include <functional>

class QWidget;

namespace quorvel {

class PictureSurface;

class ZoomControls : public QObject {
  Q_OBJECT

 public:
  // Becomes `window`'s child; the surface must be the window's too.
  ZoomControls(QWidget& window, PictureSurface& surface, std::function<void()> refit);

 private:
  // Zooms by `steps` whole steps (negative: out), within the surface's range.
  void ZoomBy(int steps);
  void ZoomTo(int zoom);

  PictureSurface& surface_;
  std::function<void()> refit_;
};

}  // namespace quorvel
