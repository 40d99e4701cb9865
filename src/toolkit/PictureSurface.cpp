#include "toolkit/PictureSurface.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "toolkit/LineContrast.h"

namespace quorvel {

namespace {

// The band beyond the surface: grey, hatched, unlike any picture's margin.
const QColor kBeyondColour(128, 128, 128);
const QColor kBeyondHatch(224, 224, 224);

QColor ToQColor(Colour colour) { return QColor::fromRgb(static_cast<QRgb>(colour) & 0xFFFFFFu); }

// Sets the pixels of `rect` that lie in `layer` (a premultiplied image) to
// the opaque `colour`, as a painter would.
void FillPixels(QImage& layer, const QRect& rect, const QColor& colour) {
  const QRect inside = rect.intersected(layer.rect());
  const QRgb value = colour.rgba();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
    std::fill(row + inside.left(), row + inside.right() + 1, value);
  }
}

int ButtonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code += PictureSurface::kLeftButton;
  if (buttons & Qt::RightButton) code += PictureSurface::kRightButton;
  if (buttons & Qt::MiddleButton) code += PictureSurface::kMiddleButton;
  return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code += PictureSurface::kShiftKey;
  if (modifiers & Qt::ControlModifier) code += PictureSurface::kCtrlKey;
  if (modifiers & Qt::AltModifier) code += PictureSurface::kAltKey;
  return code;
}

Qt::CursorShape CursorShape(PictureSurface::Pointer pointer) {
  switch (pointer) {
    case PictureSurface::Pointer::Cross:
      return Qt::CrossCursor;
    case PictureSurface::Pointer::UpArrow:
      return Qt::UpArrowCursor;
    case PictureSurface::Pointer::Default:
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

PictureSurface::PictureSurface(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kFrameWidth);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  SetPointer(pointer_);
  horizontalBar_ = new QScrollBar(Qt::Horizontal, this);
  verticalBar_ = new QScrollBar(Qt::Vertical, this);
  for (QScrollBar* bar : {horizontalBar_, verticalBar_}) {
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      update();
      ReportPointerAfterScroll();
    });
  }
}

void PictureSurface::ShowDocument(const PictureDocument& document) {
  if (!document.IsLoaded()) return;
  document_ = &document;
  overlay_ = QImage();
  drawing_ = QImage(ShownSize(), QImage::Format_ARGB32_Premultiplied);
  drawing_.fill(Qt::transparent);
  edges_ = drawing_.copy();
  drawnBounds_ = QRect();
  FitToZoom();
  update();
}

// The widget takes the zoomed picture's size, or the size limit with scroll
// bars where that is smaller. A scroll bar takes room from the other
// direction, which may then need its own.
void PictureSurface::FitToZoom() {
  const qreal units = UnitsPerPixel();
  const QSize shown = ShownSize();
  const QSize content(static_cast<int>(std::ceil(shown.width() * units)),
                      static_cast<int>(std::ceil(shown.height() * units)));
  const int frame = 2 * frameWidth();
  const int barWidth = verticalBar_->sizeHint().width();
  const int barHeight = horizontalBar_->sizeHint().height();
  bool horizontal = false;
  bool vertical = false;
  if (sizeLimit_.isValid()) {
    for (int pass = 0; pass < 2; ++pass) {
      horizontal = content.width() + frame + (vertical ? barWidth : 0) > sizeLimit_.width();
      vertical = content.height() + frame + (horizontal ? barHeight : 0) > sizeLimit_.height();
    }
  }
  setFixedSize(horizontal ? sizeLimit_.width() : content.width() + frame + (vertical ? barWidth : 0),
               vertical ? sizeLimit_.height() : content.height() + frame + (horizontal ? barHeight : 0));
  PlaceScrollBars(horizontal, vertical, content);
  KeepZoomAnchor();
  update();
}

void PictureSurface::PlaceScrollBars(bool horizontal, bool vertical, QSize content) {
  const QRect inside = contentsRect();
  const int barWidth = vertical ? verticalBar_->sizeHint().width() : 0;
  const int barHeight = horizontal ? horizontalBar_->sizeHint().height() : 0;
  const QSize view = inside.size() - QSize(barWidth, barHeight);
  horizontalBar_->setGeometry(inside.left(), inside.bottom() - barHeight + 1, view.width(), barHeight);
  verticalBar_->setGeometry(inside.right() - barWidth + 1, inside.top(), barWidth, view.height());
  horizontalBar_->setRange(0, std::max(0, content.width() - view.width()));
  verticalBar_->setRange(0, std::max(0, content.height() - view.height()));
  horizontalBar_->setPageStep(view.width());
  verticalBar_->setPageStep(view.height());
  const int step = static_cast<int>(std::ceil(UnitsPerPixel())) * 8;
  horizontalBar_->setSingleStep(step);
  verticalBar_->setSingleStep(step);
  horizontalBar_->setVisible(horizontal);
  verticalBar_->setVisible(vertical);
}

void PictureSurface::ScrollToShow(const QRect& surfaceRect) {
  const qreal units = UnitsPerPixel();
  const auto scroll = [](QScrollBar& bar, qreal first, qreal end) {
    if (first < bar.value() || end - first > bar.pageStep()) {
      bar.setValue(static_cast<int>(std::floor(first)));
    } else if (end > bar.value() + bar.pageStep()) {
      bar.setValue(static_cast<int>(std::ceil(end)) - bar.pageStep());
    }
  };
  scroll(*horizontalBar_, surfaceRect.left() * units, (surfaceRect.right() + 1) * units);
  scroll(*verticalBar_, surfaceRect.top() * units, (surfaceRect.bottom() + 1) * units);
}

void PictureSurface::SetZoom(int zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  if (document_) FitToZoom();
}

void PictureSurface::SetSizeLimit(QSize limit) {
  sizeLimit_ = limit;
  if (document_) FitToZoom();
}

qreal PictureSurface::UnitsPerPixel() const { return zoom_ / devicePixelRatioF(); }

QRect PictureSurface::ViewRect() const {
  QRect view = contentsRect();
  if (horizontalBar_->isVisibleTo(this)) view.setBottom(horizontalBar_->geometry().top() - 1);
  if (verticalBar_->isVisibleTo(this)) view.setRight(verticalBar_->geometry().left() - 1);
  return view;
}

QPointF PictureSurface::Origin() const {
  return QPointF(ViewRect().topLeft()) - QPointF(horizontalBar_->value(), verticalBar_->value());
}

QSize PictureSurface::ShownSize() const {
  const int width = document_ ? document_->Surface().SurfaceWidth() : SurfaceImage::kMargin;
  const int height = document_ ? document_->Surface().SurfaceHeight() : SurfaceImage::kMargin;
  return QSize(width + kCellsBeyondSurface, height + kCellsBeyondSurface);
}

int PictureSurface::InnerWidth() const {
  if (document_) return document_->Surface().SurfaceWidth();
  return static_cast<int>(std::lround(contentsRect().width() * devicePixelRatioF()));
}

int PictureSurface::InnerHeight() const {
  if (document_) return document_->Surface().SurfaceHeight();
  return static_cast<int>(std::lround(contentsRect().height() * devicePixelRatioF()));
}

Colour PictureSurface::PixelColour(int x, int y) const {
  return document_ ? document_->Surface().PixelColour(x, y) : kOutsideSurface;
}

void PictureSurface::MarginChanged() {
  ClearDrawing();
  update();
}

// Only the pixels the lines touched are cleared and shown again: on a large
// picture the passes draw and clear many times between two repaints, and
// clearing or repainting the whole picture each time would take most of
// their time. The lines since the last repaint are asked for as one growing
// rectangle: a rectangle per line would make the window's dirty region a
// list of thousands that grows line by line.
void PictureSurface::DrawLine(Coord from, Coord to, Colour colour) {
  if (drawing_.isNull()) return;
  const QColor line = ToQColor(colour);
  // From the corners' least and greatest coordinates: QRect::normalized()
  // leaves a rectangle one column or row wide and negative as it is, and
  // a line one pixel back along an axis would be left out of the bounds.
  const QRect touched(QPoint(std::min(from.X, to.X), std::min(from.Y, to.Y)),
                      QPoint(std::max(from.X, to.X), std::max(from.Y, to.Y)));
  if (touched.width() == 1 || touched.height() == 1) {
    // A level or upright line is its rectangle of pixels; exact outlines
    // are made of nothing else, up to millions of them, and a painter per
    // line would take seconds.
    FillPixels(drawing_, touched, line);
    if (lineEdges_) FillPixels(edges_, touched, ContrastingEdge(line));
  } else {
    QPainter painter(&drawing_);
    painter.setPen(QPen(line, 1));
    painter.drawLine(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
    if (lineEdges_) {
      QPainter edge(&edges_);
      edge.setPen(QPen(ContrastingEdge(line), 1));
      edge.drawLine(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
    }
  }
  drawnBounds_ |= touched;
  // A line within those asked for already needs no request of its own.
  if (unpaintedLines_.contains(touched)) return;
  unpaintedLines_ |= touched;
  update(ToWidgetRect(unpaintedLines_));
}

void PictureSurface::ClearDrawing() {
  if (drawnBounds_.isEmpty()) return;
  for (QImage* layer : {&drawing_, &edges_}) {
    QPainter painter(layer);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(drawnBounds_, Qt::transparent);
  }
  update(ToWidgetRect(drawnBounds_));
  drawnBounds_ = QRect();
  unpaintedLines_ = QRect();
}

void PictureSurface::SetOverlay(const QImage& overlay) {
  overlay_ = overlay;
  update();
}

void PictureSurface::SetPointer(Pointer pointer) {
  pointer_ = pointer;
  setCursor(CursorShape(pointer));
}

void PictureSurface::SetCapture(bool on) {
  if (on == captured_) return;
  captured_ = on;
  if (on) {
    if (isVisible()) grabMouse();
  } else if (mouseGrabber() == this) {
    releaseMouse();
  }
}

void PictureSurface::SetPreview(float left, float top, float width, float height) {
  UpdatePreview();
  preview_.left = left;
  preview_.top = top;
  preview_.width = width;
  preview_.height = height;
  UpdatePreview();
}

void PictureSurface::SetPreviewVisible(bool visible) {
  UpdatePreview();
  preview_.visible = visible;
  UpdatePreview();
}

// The outline's four sides, each a strip a pixel or two wide: the inside of
// a large selection need not be painted again.
void PictureSurface::UpdatePreview() {
  const QRect bounds = QRectF(preview_.left, preview_.top, preview_.width, preview_.height)
                           .normalized()
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1);
  const int thickness = 3;
  update(ToWidgetRect(QRect(bounds.left(), bounds.top(), bounds.width(), thickness)));
  update(ToWidgetRect(QRect(bounds.left(), bounds.bottom() - thickness + 1, bounds.width(), thickness)));
  update(ToWidgetRect(QRect(bounds.left(), bounds.top(), thickness, bounds.height())));
  update(ToWidgetRect(QRect(bounds.right() - thickness + 1, bounds.top(), thickness, bounds.height())));
}

QRect PictureSurface::ToWidgetRect(const QRect& surfaceRect) const {
  const qreal units = UnitsPerPixel();
  const QRectF scaled(surfaceRect.x() * units, surfaceRect.y() * units, surfaceRect.width() * units,
                      surfaceRect.height() * units);
  // A pixel more on each side for rounding at fractional ratios, and for
  // the lines' edges.
  return scaled.translated(Origin()).toAlignedRect().adjusted(-1, -1, 1, 1).intersected(ViewRect());
}

QPointF PictureSurface::ToSurfaceUnits(const QPointF& widgetPosition) const {
  return (widgetPosition - Origin()) / UnitsPerPixel();
}

// At a zoom a pixel spans several widget units; a position inside it names
// the pixel, not a fraction of it.
QPointF PictureSurface::PixelAt(const QPointF& widgetPosition) const {
  const QPointF at = ToSurfaceUnits(widgetPosition);
  return QPointF(std::floor(at.x()), std::floor(at.y()));
}

// Scrolling moves the picture under a pointer that stays still: the
// pointer is reported where it now is, as if it had moved.
void PictureSurface::ReportPointerAfterScroll() {
  if (!isVisible()) return;
  const QPointF at = mapFromGlobal(QCursor::pos());
  if (!captured_ && !ViewRect().contains(at.toPoint())) return;
  const QPointF pixel = PixelAt(at);
  emit MouseMove(ButtonCode(QGuiApplication::mouseButtons()), ShiftCode(QGuiApplication::keyboardModifiers()),
                 static_cast<float>(pixel.x()), static_cast<float>(pixel.y()));
}

// Zoomed by the wheel, the picture keeps the point under the pointer
// where it was, as far as the scroll bars allow.
void PictureSurface::KeepZoomAnchor() {
  if (!zoomAnchor_) return;
  const QPointF scroll =
      QPointF(ViewRect().topLeft()) + zoomAnchor_->surfacePoint * UnitsPerPixel() - zoomAnchor_->widgetPosition;
  horizontalBar_->setValue(static_cast<int>(std::lround(scroll.x())));
  verticalBar_->setValue(static_cast<int>(std::lround(scroll.y())));
}

void PictureSurface::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  unpaintedLines_ = QRect();
  if (!document_) return;
  const SurfaceImage& pixels = document_->Surface();
  const QImage& picture = document_->Picture();
  QPainter painter(this);
  painter.setClipRect(ViewRect());
  painter.translate(Origin());
  const qreal units = UnitsPerPixel();
  painter.scale(units, units);  // from here on, one unit is one image pixel
  // Only the part to be repainted, in image pixels.
  const QRectF exposed = QRectF(event->rect().intersected(ViewRect())).translated(-Origin());
  const QRect part = QRectF(exposed.topLeft() / units, exposed.size() / units)
                         .toAlignedRect()
                         .intersected(QRect(QPoint(0, 0), ShownSize()));
  if (part.isEmpty()) return;
  painter.fillRect(part, kBeyondColour);
  painter.fillRect(part, QBrush(kBeyondHatch, Qt::BDiagPattern));
  painter.fillRect(part.intersected(QRect(0, 0, pixels.SurfaceWidth(), pixels.SurfaceHeight())),
                   ToQColor(pixels.Background()));
  const QRect picturePart = part.intersected(picture.rect());
  if (!picturePart.isEmpty()) painter.drawImage(picturePart.topLeft(), picture, picturePart);
  const QRect overlayPart = part.intersected(overlay_.rect());
  if (!overlayPart.isEmpty()) painter.drawImage(overlayPart.topLeft(), overlay_, overlayPart);
  // The edges one device pixel to each side, under the lines; an edge in
  // the part may come from a line just outside it.
  const QRect edgeSource = part.adjusted(-1, -1, 1, 1).intersected(edges_.rect());
  const qreal device = 1.0 / zoom_;
  for (const QPointF shift : {QPointF(-device, 0), QPointF(device, 0), QPointF(0, -device), QPointF(0, device)}) {
    painter.drawImage(QPointF(edgeSource.topLeft()) + shift, edges_, edgeSource);
  }
  painter.drawImage(part.topLeft(), drawing_, part);
  if (preview_.visible) {
    painter.setPen(QPen(QColor(255, 0, 0), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(preview_.left, preview_.top, preview_.width, preview_.height));
  }
}

// Ctrl with the wheel zooms, in whole notches (a touchpad turns by less);
// the wheel alone scrolls a picture larger than the view.
void PictureSurface::wheelEvent(QWheelEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    constexpr int kNotch = 120;
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / kNotch;
    wheelAngle_ -= notches * kNotch;
    if (notches != 0) {
      zoomAnchor_ = ZoomAnchor{ToSurfaceUnits(event->position()), event->position()};
      emit ZoomWheel(notches);
      zoomAnchor_.reset();
    }
    event->accept();
    return;
  }
  QScrollBar* bar = verticalBar_->isVisible() ? verticalBar_ : horizontalBar_->isVisible() ? horizontalBar_ : nullptr;
  if (bar) {
    QCoreApplication::sendEvent(bar, event);
  } else {
    QFrame::wheelEvent(event);
  }
}

void PictureSurface::mousePressEvent(QMouseEvent* event) {
  const QPointF at = PixelAt(event->position());
  emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), static_cast<float>(at.x()),
                 static_cast<float>(at.y()));
}

void PictureSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = PixelAt(event->position());
  emit MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), static_cast<float>(at.x()),
                 static_cast<float>(at.y()));
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = PixelAt(event->position());
  emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), static_cast<float>(at.x()),
               static_cast<float>(at.y()));
}

}  // namespace quorvel
