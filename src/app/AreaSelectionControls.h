#pragma once
// Area selection and colour picking wired to the window's controls: the
// "Set Area" button, the picture surface and the status line. Routes the
// button's clicks and the surface's mouse signals to AreaSelection, reads
// the chosen colour from `document`, hands a picked colour to
// `setChosenColour` (the window's setter, which also shows it in the swatch),
// gives it to the document's margin once the pick ends, and hands a
// finished selection to `selectArea`.

#include <QObject>
#include <functional>

#include "app/AreaSelection.h"
#include "app/AreaSelectionHost.h"

class QLabel;
class QPushButton;

namespace quorvel {

class PictureDocument;
class PictureSurface;

class AreaSelectionControls : public QObject, private AreaSelectionHost {
  Q_OBJECT

 public:
  using SetColourFn = std::function<void(Colour)>;
  using SelectAreaFn = std::function<void(const WorkingArea&)>;

  // The controls must outlive this object; making it their window's child
  // ensures that.
  AreaSelectionControls(QPushButton& setArea, PictureSurface& surface, QLabel& status, PictureDocument& document,
                        SetColourFn setChosenColour, SelectAreaFn selectArea, QObject* parent = nullptr);

 private:
  bool IsSetAreaEnabled() const override;
  bool IsSetAreaBold() const override;
  void SetSetAreaBold(bool bold) override;
  void SetSurfacePointer(SurfacePointer pointer) override;
  int SurfaceWidth() const override;
  int SurfaceHeight() const override;
  Colour SurfaceColour(int x, int y) const override;
  void SetSurfaceBackground(Colour colour) override;
  void TakeCapture() override;
  void ReleaseCapture() override;
  Colour ChosenColour() const override;
  void SetChosenColour(Colour colour) override;
  PreviewRect Preview() const override;
  void SetPreview(const PreviewRect& rect) override;
  void ShowPreview() override;
  void SetStatus(const std::string& text) override;
  void SelectArea(const WorkingArea& area) override;

  QPushButton& setArea_;
  PictureSurface& surface_;
  QLabel& status_;
  PictureDocument& document_;
  SetColourFn setChosenColour_;
  SelectAreaFn selectArea_;
  AreaSelection selection_{*this};
};

}  // namespace quorvel
