/*
 * Adapts AreaSelection to the window's widgets. The constructor routes the button's clicks and the
 * surface's three mouse signals to the owned AreaSelection, which calls back through the private
 * host overrides. Those overrides read and write the button, surface, status label and document,
 * or forward to the two callbacks the window supplied. Area mode is held only in the button's
 * caption font, so no separate flag can disagree with it.
 */
#include "app/AreaSelectionControls.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

#include "picture/PictureDocument.h"
#include "toolkit/BoldCaption.h"
#include "toolkit/PictureSurface.h"

namespace quorvel {

AreaSelectionControls::AreaSelectionControls(QPushButton& setArea, PictureSurface& surface, QLabel& status,
                                             PictureDocument& document, SetColourFn setChosenColour,
                                             SelectAreaFn selectArea, QObject* parent)
    : QObject(parent),
      setArea_(setArea),
      surface_(surface),
      status_(status),
      document_(document),
      setChosenColour_(std::move(setChosenColour)),
      selectArea_(std::move(selectArea)) {
  // Each connection uses this object as its context, so Qt drops it when this object is destroyed
  // and no handler runs against a dead selection_.
  connect(&setArea_, &QPushButton::clicked, this, [this] { selection_.SetAreaClick(); });
  connect(&surface_, &PictureSurface::MouseDown, this,
          [this](int button, int shift, float x, float y) { selection_.MouseDown(button, shift, x, y); });
  connect(&surface_, &PictureSurface::MouseMove, this,
          [this](int button, int shift, float x, float y) { selection_.MouseMove(button, shift, x, y); });
  connect(&surface_, &PictureSurface::MouseUp, this,
          [this](int button, int shift, float x, float y) { selection_.MouseUp(button, shift, x, y); });
}

bool AreaSelectionControls::IsSetAreaEnabled() const { return setArea_.isEnabled(); }

bool AreaSelectionControls::IsSetAreaBold() const { return setArea_.font().bold(); }

void AreaSelectionControls::SetSetAreaBold(bool bold) { SetCaptionBold(setArea_, bold); }

// Any pointer other than CrossHair maps to the up arrow.
void AreaSelectionControls::SetSurfacePointer(SurfacePointer pointer) {
  surface_.SetPointer(pointer == SurfacePointer::CrossHair ? PictureSurface::Pointer::Cross
                                                           : PictureSurface::Pointer::UpArrow);
}

int AreaSelectionControls::SurfaceWidth() const { return surface_.InnerWidth(); }

int AreaSelectionControls::SurfaceHeight() const { return surface_.InnerHeight(); }

Colour AreaSelectionControls::SurfaceColour(int x, int y) const { return surface_.PixelColour(x, y); }

// The document takes the colour first, then the surface is notified.
void AreaSelectionControls::SetSurfaceBackground(Colour colour) {
  document_.SetMargin(colour);
  surface_.MarginChanged();
}

void AreaSelectionControls::TakeCapture() { surface_.SetCapture(true); }

void AreaSelectionControls::ReleaseCapture() { surface_.SetCapture(false); }

// Read from the document's rule, while SetChosenColour writes only through the window's callback;
// PickAt's read right after a pick sees the new colour only if that callback has updated the rule.
Colour AreaSelectionControls::ChosenColour() const { return document_.Rule().chosen; }

void AreaSelectionControls::SetChosenColour(Colour colour) { setChosenColour_(colour); }

// Rebuilt from the surface's own preview fields rather than from a copy kept here.
PreviewRect AreaSelectionControls::Preview() const {
  return PreviewRect{surface_.PreviewLeft(), surface_.PreviewTop(), surface_.PreviewWidth(),
                     surface_.PreviewHeight()};
}

void AreaSelectionControls::SetPreview(const PreviewRect& rect) {
  surface_.SetPreview(rect.Left, rect.Top, rect.Width, rect.Height);
}

void AreaSelectionControls::ShowPreview() { surface_.SetPreviewVisible(true); }

void AreaSelectionControls::SetStatus(const std::string& text) { status_.setText(QString::fromStdString(text)); }

void AreaSelectionControls::SelectArea(const WorkingArea& area) { selectArea_(area); }

}  // namespace quorvel
