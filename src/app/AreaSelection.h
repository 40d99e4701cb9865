#pragma once
// Area selection and colour picking on the picture surface.
//
// In area mode ("Set Area" bold) a left-button drag draws the preview
// rectangle, square while Shift alone is held, and its release makes the
// rectangle the trace grid's working area. In picking mode a left-button
// drag shows the colour under the pointer in the swatch, and any release
// picks the colour there for the swatch and the surface background. In both
// modes the status line follows the pointer while it is over the surface.
//
// Positions are surface pixels as single-precision numbers, (0, 0) at the
// top-left pixel; they may lie outside the surface while it holds the
// capture. button: 1 left, 2 right, 4 middle (a move gives the sum of the
// buttons held); shift: 1 Shift, 2 Ctrl, 4 Alt, summed. Every handler does
// nothing while "Set Area" is disabled.

#include <cstdint>
#include <string>

#include "app/AreaSelectionHost.h"

namespace quorvel {

class AreaSelection {
 public:
  explicit AreaSelection(AreaSelectionHost& host) : host_(host) {}

  // The click of "Set Area": toggles area mode and the surface pointer;
  // the rectangle, the area and the grids stay as they are.
  void SetAreaClick();
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

  int16_t AnchorX() const { return anchorX_; }
  int16_t AnchorY() const { return anchorY_; }
  bool Selecting() const { return selecting_; }
  bool CaptureOn() const { return captureOn_; }

 private:
  bool IsAreaMode() const { return host_.IsSetAreaBold(); }
  void DragTo(int shift, float x, float y);
  void HoverAt(int button, float x, float y);
  void EndSelection();
  void PickAt(float x, float y);
  void ClampToSurface(float& x, float& y) const;
  void MakeSquare(float& x, float& y) const;
  Colour ColourAt(float x, float y) const;

  AreaSelectionHost& host_;
  int16_t anchorX_ = 0;
  int16_t anchorY_ = 0;
  bool selecting_ = false;
  bool captureOn_ = false;
};

// `value` rounded to the nearest whole number, halves to the even
// neighbour, and held within 16 bits.
int16_t RoundToCoord(float value);

// The pointer position as the status line shows it, "(x,y)": whole values
// without a decimal point, others as the shortest decimal that reads back
// as the same single-precision value; never in exponent notation.
std::string PositionText(float x, float y);

}  // namespace quorvel
