#pragma once
// The picture surface: shows a picture at a whole-number zoom (one image
// pixel as zoom x zoom device pixels, without smoothing) inside a 2-pixel
// sunken frame, keeps the lines drawn over it until they are cleared, and
// reports the mouse in its own pixel units. When the widget may not grow
// as large as the zoomed picture, the picture scrolls.
//
// Surface pixel units: (0, 0) is the top-left pixel inside the frame; the
// inner area is the picture plus a 2-pixel margin on the right and at the
// bottom in the background colour. Beyond it a hatched band shows the cells
// that the passes visit outside the surface, so that an outline drawn there
// can be seen. Mouse positions are reported as the whole pixel under the
// pointer, in these units whatever the zoom and the device pixel ratio,
// also outside the surface while it holds the capture, and again when the
// picture scrolls under a still pointer.

#include <QFrame>
#include <QImage>
#include <optional>

class QScrollBar;

#include "grid/Coord.h"
#include "grid/Surface.h"
#include "grid/WorkingArea.h"
#include "picture/PictureDocument.h"

namespace quorvel {

class PictureSurface : public QFrame {
  Q_OBJECT

 public:
  enum class Pointer { Default, Cross, UpArrow };

  // Mouse button codes (a move reports the sum of those held) and shift codes.
  static constexpr int kLeftButton = 1;
  static constexpr int kRightButton = 2;
  static constexpr int kMiddleButton = 4;
  static constexpr int kShiftKey = 1;
  static constexpr int kCtrlKey = 2;
  static constexpr int kAltKey = 4;
  static constexpr int kFrameWidth = 2;
  static constexpr int kMinZoom = 1;
  static constexpr int kMaxZoom = 8;

  explicit PictureSurface(QWidget* parent = nullptr);

  // Shows `document`'s picture and margin, which it reads as they are
  // painted, and sizes the surface to them; clears the drawing and the
  // overlay. The document must outlive the surface; a document with no
  // picture loaded changes nothing.
  void ShowDocument(const PictureDocument& document);

  // The inner area in surface pixels: the picture plus the margin once one
  // is loaded.
  int InnerWidth() const;
  int InnerHeight() const;
  // What is shown inside the frame: the inner area and the band beyond it.
  QSize ShownSize() const;

  // The zoom, clamped to kMinZoom..kMaxZoom; the widget takes the zoomed
  // size (within the size limit).
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }
  // The largest the widget may become, frame included; beyond it the
  // picture scrolls. An invalid size sets no limit.
  void SetSizeLimit(QSize limit);
  QScrollBar& HorizontalBar() const { return *horizontalBar_; }
  // Scrolls the least that shows `surfaceRect` (in surface pixels), or as
  // much of it from its top-left corner as the view holds.
  void ScrollToShow(const QRect& surfaceRect);
  QScrollBar& VerticalBar() const { return *verticalBar_; }

  // The colour shown at (x, y), read from the document; kOutsideSurface
  // outside the inner area or before any picture is shown.
  Colour PixelColour(int x, int y) const;

  // The document's margin changed colour: shown anew, the drawing cleared.
  void MarginChanged();

  // Lines between pixel centres, kept until ClearDrawing; the picture itself
  // is never drawn on.
  void DrawLine(Coord from, Coord to, Colour colour);
  void ClearDrawing();
  // Whether lines drawn from now on get a thin contrasting edge, one device
  // pixel wide (see LineContrast.h). On at first.
  void SetLineEdges(bool on) { lineEdges_ = on; }
  bool LineEdges() const { return lineEdges_; }

  void SetPointer(Pointer pointer);
  Pointer CurrentPointer() const { return pointer_; }

  // While on, every mouse event goes to the surface, also outside it.
  void SetCapture(bool on);

  // The red selection outline, in surface pixel units; it has no fill.
  void SetPreview(float left, float top, float width, float height);
  void SetPreviewVisible(bool visible);
  float PreviewLeft() const { return preview_.left; }
  float PreviewTop() const { return preview_.top; }
  float PreviewWidth() const { return preview_.width; }
  float PreviewHeight() const { return preview_.height; }
  bool PreviewVisible() const { return preview_.visible; }

  // An image shown over the picture from its top-left pixel, under the
  // lines, until a null image or another picture replaces it. What the
  // passes read stays the picture.
  void SetOverlay(const QImage& overlay);

 signals:
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  // The wheel turned with Ctrl held over the surface: whole notches, away
  // from the user positive. A zoom set while this is handled keeps the
  // point under the pointer in its place.
  void ZoomWheel(int notches);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct PreviewRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool visible = false;
  };

  // Widget units per surface pixel.
  qreal UnitsPerPixel() const;
  // Where the picture is shown: the inside of the frame less the scroll bars.
  QRect ViewRect() const;
  // The widget position of surface pixel (0, 0), scrolling included.
  QPointF Origin() const;
  void PlaceScrollBars(bool horizontal, bool vertical, QSize content);
  QPointF ToSurfaceUnits(const QPointF& widgetPosition) const;
  // The whole pixel at `widgetPosition`, in surface units.
  QPointF PixelAt(const QPointF& widgetPosition) const;
  void ReportPointerAfterScroll();
  void KeepZoomAnchor();
  // The widget's pixels that show `surfaceRect` (in surface pixels), with
  // a pixel to spare on each side.
  QRect ToWidgetRect(const QRect& surfaceRect) const;
  void FitToZoom();
  void UpdatePreview();

  const PictureDocument* document_ = nullptr;  // what is shown; null before any picture
  QImage drawing_;  // the lines, transparent elsewhere; sized as shown
  QImage edges_;    // the lines in their edge colour; drawn shifted under drawing_
  QImage overlay_;  // shown over the picture; null when there is none
  bool lineEdges_ = true;
  QRect drawnBounds_;     // where lines were drawn since the drawing was last cleared
  QRect unpaintedLines_;  // where lines were drawn since the last repaint
  Pointer pointer_ = Pointer::UpArrow;
  bool captured_ = false;
  PreviewRect preview_;
  int zoom_ = kMinZoom;
  QSize sizeLimit_;
  int wheelAngle_ = 0;  // turned with Ctrl, less the notches reported
  // While the wheel zooms: the surface point under the pointer, and where
  // the pointer is.
  struct ZoomAnchor {
    QPointF surfacePoint;
    QPointF widgetPosition;
  };
  std::optional<ZoomAnchor> zoomAnchor_;
  QScrollBar* horizontalBar_ = nullptr;
  QScrollBar* verticalBar_ = nullptr;
};

}  // namespace quorvel
