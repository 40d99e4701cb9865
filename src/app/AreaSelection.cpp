#include "app/AreaSelection.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

constexpr int kLeftButton = 1;
constexpr int kShiftAlone = 1;

// The smaller of a and b by value; b when they are equal.
float MinOf(float a, float b) { return a < b ? a : b; }

std::string NumberText(float value) {
  char text[64];
  // Adding zero turns -0 into 0, so a pointer at the edge never shows "-0".
  const auto result = std::to_chars(text, text + sizeof text, value + 0.0f, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

}  // namespace

int16_t RoundToCoord(float value) {
  // nearbyint rounds halves to even under the default rounding mode.
  const float rounded = std::nearbyint(value);
  constexpr float kMin = std::numeric_limits<int16_t>::min();
  constexpr float kMax = std::numeric_limits<int16_t>::max();
  if (rounded <= kMin) return std::numeric_limits<int16_t>::min();
  if (rounded >= kMax) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(rounded);
}

std::string PositionText(float x, float y) { return "(" + NumberText(x) + "," + NumberText(y) + ")"; }

void AreaSelection::SetAreaClick() {
  if (!host_.IsSetAreaEnabled()) return;
  if (IsAreaMode()) {
    host_.SetSetAreaBold(false);
    host_.SetSurfacePointer(SurfacePointer::UpArrow);
  } else {
    host_.SetSurfacePointer(SurfacePointer::CrossHair);
    host_.SetSetAreaBold(true);
  }
}

void AreaSelection::MouseDown(int button, int /*shift*/, float x, float y) {
  if (!host_.IsSetAreaEnabled() || !IsAreaMode()) return;
  if (button != kLeftButton || selecting_) return;
  anchorX_ = RoundToCoord(x);
  anchorY_ = RoundToCoord(y);
  host_.SetPreview(PreviewRect{x, y, 0, 0});
  host_.ShowPreview();
  selecting_ = true;
}

void AreaSelection::MouseMove(int button, int shift, float x, float y) {
  if (!host_.IsSetAreaEnabled()) return;
  // A drag in progress is followed whatever the buttons and the mode.
  if (selecting_) {
    DragTo(shift, x, y);
  } else {
    HoverAt(button, x, y);
  }
}

void AreaSelection::MouseUp(int /*button*/, int /*shift*/, float x, float y) {
  if (!host_.IsSetAreaEnabled()) return;
  // Any button's release counts.
  if (IsAreaMode()) {
    EndSelection();
  } else {
    PickAt(x, y);
  }
}

void AreaSelection::DragTo(int shift, float x, float y) {
  ClampToSurface(x, y);
  // Squared after clamping, so the square may reach past the right or
  // bottom edge of the surface.
  if (shift == kShiftAlone) MakeSquare(x, y);
  PreviewRect rect;
  rect.Width = std::fabs(anchorX_ - x);
  rect.Height = std::fabs(anchorY_ - y);
  rect.Left = MinOf(x, anchorX_);
  rect.Top = MinOf(y, anchorY_);
  host_.SetPreview(rect);
  host_.SetStatus(PositionText(x, y));
}

void AreaSelection::HoverAt(int button, float x, float y) {
  if (!captureOn_) {
    host_.TakeCapture();
    captureOn_ = true;
  }
  host_.SetStatus(PositionText(x, y));
  const float w = static_cast<float>(host_.SurfaceWidth());
  const float h = static_cast<float>(host_.SurfaceHeight());
  // The capture tells us when the pointer leaves; W and H themselves still
  // count as inside.
  if (x < 0 || y < 0 || x > w || y > h) {
    host_.ReleaseCapture();
    host_.SetStatus(std::string());
    captureOn_ = false;
  }
  // The live pick: the swatch only, and only strictly inside the surface.
  if (!IsAreaMode() && button == kLeftButton && x > 0 && x < w && y > 0 && y < h) {
    host_.SetChosenColour(ColourAt(x, y));
  }
}

void AreaSelection::EndSelection() {
  // The capture itself stays; the next hover takes it again.
  selecting_ = false;
  captureOn_ = false;
  // The area is what the rectangle showed after the last move, whatever
  // the release position; the far column and row are left out.
  const PreviewRect rect = host_.Preview();
  WorkingArea area;
  area.AreaRight = RoundToCoord(rect.Left + rect.Width - 1);
  area.AreaBottom = RoundToCoord(rect.Top + rect.Height - 1);
  area.AreaLeft = RoundToCoord(rect.Left);
  area.AreaTop = RoundToCoord(rect.Top);
  host_.SelectArea(area);
}

void AreaSelection::PickAt(float x, float y) {
  ClampToSurface(x, y);
  // A release clamped to W or H reads beyond the surface (no colour there):
  // the previous colour is kept.
  const Colour picked = ColourAt(x, y);
  if (picked != kOutsideSurface) host_.SetChosenColour(picked);
  host_.SetSurfaceBackground(host_.ChosenColour());
}

void AreaSelection::ClampToSurface(float& x, float& y) const {
  const float w = static_cast<float>(host_.SurfaceWidth());
  const float h = static_cast<float>(host_.SurfaceHeight());
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (x > w) x = w;
  if (y > h) y = h;
}

// Both signed extents become the larger of the two, compared in single
// precision.
void AreaSelection::MakeSquare(float& x, float& y) const {
  if (x - anchorX_ < y - anchorY_) x = anchorX_ + (y - anchorY_);
  if (y - anchorY_ < x - anchorX_) y = anchorY_ + (x - anchorX_);
}

// The colour of the pixel that contains (x, y).
Colour AreaSelection::ColourAt(float x, float y) const {
  return host_.SurfaceColour(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

}  // namespace quorvel
