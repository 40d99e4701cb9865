#pragma once
// The picture surface: shows a picture one image pixel per device pixel
// inside a 2-pixel sunken frame, keeps the lines drawn over it until they
// are cleared, and reports the mouse in its own pixel units.
//
// Surface pixel units: (0, 0) is the top-left pixel inside the frame; the
// inner area is the picture plus a 2-pixel margin on the right and at the
// bottom in the background colour. Beyond it a hatched band shows the cells
// that the passes visit outside the surface, so that an outline drawn there
// can be seen. Mouse positions are reported in these
// units whatever the device pixel ratio, also outside the surface while it
// holds the capture.

#include <QFrame>
#include <QImage>

#include "grid/Coord.h"
#include "grid/Surface.h"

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
  // The columns and rows beyond the surface that the passes visit.
  static constexpr int kBeyondSurface = 2;

  explicit PictureSurface(QWidget* parent = nullptr);

  // Shows `picture` (converted to 24-bit colour) and sizes the surface to it
  // plus the margin; clears the drawing. Returns false for a null picture,
  // which changes nothing.
  bool LoadPicture(const QImage& picture);

  // The inner area in surface pixels: the picture plus the margin once one
  // is loaded.
  int InnerWidth() const;
  int InnerHeight() const;
  // What is shown inside the frame: the inner area and the band beyond it.
  QSize ShownSize() const;

  // The colour shown at (x, y), read from the image buffer; kOutsideSurface
  // outside the inner area or before any picture is loaded.
  Colour PixelColour(int x, int y) const;

  // The colour of the inner area beyond the picture. Setting it clears the
  // drawing.
  void SetBackground(Colour colour);
  Colour Background() const { return pixels_.Background(); }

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

  // The surface as the core's mask pass reads it: exactly what is shown.
  const SurfaceImage& Pixels() const { return pixels_; }

 signals:
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct PreviewRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool visible = false;
  };

  QPointF ToSurfaceUnits(const QPointF& widgetPosition) const;
  // The widget's pixels that show `surfaceRect` (in surface pixels), with
  // a pixel to spare on each side.
  QRect ToWidgetRect(const QRect& surfaceRect) const;
  void FitToInnerArea();
  void UpdatePreview();

  QImage picture_;  // Format_RGB32; owns the pixels that pixels_ reads
  QImage drawing_;  // the lines, transparent elsewhere; sized as shown
  QImage edges_;    // the lines in their edge colour; drawn shifted under drawing_
  bool lineEdges_ = true;
  QRect drawnBounds_;     // where lines were drawn since the drawing was last cleared
  QRect unpaintedLines_;  // where lines were drawn since the last repaint
  SurfaceImage pixels_{nullptr, 0, 0, 0};
  bool loaded_ = false;
  Pointer pointer_ = Pointer::UpArrow;
  bool captured_ = false;
  PreviewRect preview_;
};

}  // namespace quorvel
