#pragma once
// What area selection and colour picking need of the main window: the
// "Set Area" button, the picture surface with its red preview rectangle,
// the chosen-colour swatch, the status line and the trace grid's area.
// Plain C++, so the handlers can be driven without a window.

#include <string>

#include "grid/Surface.h"
#include "grid/WorkingArea.h"

namespace quorvel {

// The preview rectangle in surface pixels; it keeps fractions.
struct PreviewRect {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
};

enum class SurfacePointer { CrossHair, UpArrow };

class AreaSelectionHost {
 public:
  virtual ~AreaSelectionHost() = default;

  // The "Set Area" button: enabled, and its bold caption, which is area mode.
  virtual bool IsSetAreaEnabled() const = 0;
  virtual bool IsSetAreaBold() const = 0;
  virtual void SetSetAreaBold(bool bold) = 0;

  // The picture surface: pointer, inner size in pixels, pixel colours
  // (kOutsideSurface beyond the inner area), background, mouse capture.
  virtual void SetSurfacePointer(SurfacePointer pointer) = 0;
  virtual int SurfaceWidth() const = 0;
  virtual int SurfaceHeight() const = 0;
  virtual Colour SurfaceColour(int x, int y) const = 0;
  virtual void SetSurfaceBackground(Colour colour) = 0;
  virtual void TakeCapture() = 0;
  virtual void ReleaseCapture() = 0;

  // The chosen colour, which the swatch shows.
  virtual Colour ChosenColour() const = 0;
  virtual void SetChosenColour(Colour colour) = 0;

  virtual PreviewRect Preview() const = 0;
  virtual void SetPreview(const PreviewRect& rect) = 0;
  virtual void ShowPreview() = 0;

  virtual void SetStatus(const std::string& text) = 0;

  // Sets the trace grid's area and re-creates the grids, every cell clear.
  virtual void SelectArea(const WorkingArea& area) = 0;
};

}  // namespace quorvel
