#include "app/RegionPreview.h"

#include <QEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <utility>

#include "app/PreviewTexts.h"
#include "app/ReadingPanel.h"
#include "grid/VisiblePixels.h"
#include "picture/DiffPicture.h"
#include "picture/PictureDocument.h"
#include "toolkit/ContextHelp.h"
#include "toolkit/MaskRegion.h"
#include "toolkit/PictureSurface.h"
#include "toolkit/ShapedPicture.h"
#include "toolkit/WindowPlacement.h"

namespace quorvel {

namespace {
constexpr int kPreviewHelpContext = 360;
}

RegionPreview::RegionPreview(QWidget& window, PictureSurface& surface, const PictureDocument& document,
                             QWidget& statusBar, PolygonSource polygons)
    : QObject(&window),
      window_(window),
      surface_(surface),
      statusBar_(statusBar),
      document_(document),
      polygons_(std::move(polygons)) {
  button_ = new QPushButton(PreviewTexts::kPreviewButton, &window);
  button_->setObjectName(QStringLiteral("PreviewButton"));
  button_->setCheckable(true);
  // The window's Tab order stays as designed: a click focuses the button,
  // and Alt+P presses it.
  button_->setFocusPolicy(Qt::ClickFocus);
  button_->setProperty(kHelpContextIdProperty, kPreviewHelpContext);
  button_->hide();
  connect(button_, &QPushButton::toggled, this, &RegionPreview::SetOpen);
  statusBar_.installEventFilter(this);
  PlaceButton();

  preview_ = new ShapedPicture(window);
  preview_->setObjectName(QStringLiteral("RegionPreview"));
  preview_->setWindowTitle(PreviewTexts::kPreviewTitle);
  panel_ = new ReadingPanel(window);
  panel_->SetReading(reading_);
  connect(panel_, &ReadingPanel::ReadingChosen, this, &RegionPreview::SetReading);
  connect(panel_, &ReadingPanel::Closed, this, [this] { SetOpen(false); });
  connect(preview_, &ShapedPicture::CloseRequested, this, [this] { SetOpen(false); });
  // Alt+P closes the preview as it opened it, and Esc too, from either of
  // its windows; F1 shows the preview's help there.
  for (QWidget* shown : {static_cast<QWidget*>(preview_), static_cast<QWidget*>(panel_)}) {
    shown->setProperty(kHelpContextIdProperty, kPreviewHelpContext);
    EnableContextHelp(*shown);
    for (const QKeySequence& keys : {QKeySequence(Qt::ALT | Qt::Key_P), QKeySequence(Qt::Key_Escape)}) {
      connect(new QShortcut(keys, shown), &QShortcut::activated, this, [this] { SetOpen(false); });
    }
  }
}

void RegionPreview::SetOpen(bool open) {
  if (open == open_) return;
  open_ = open;
  {
    const QSignalBlocker quiet(button_);
    button_->setChecked(open);
  }
  if (!open) {
    preview_->hide();
    panel_->hide();
    surface_.SetOverlay(QImage());
    return;
  }
  // Beside the window, the panel above the preview, covering none of the
  // window's controls: over the picture only where the screen leaves no
  // other room. Each is placed before it shows, as a shown window that
  // moves may lose what it had drawn.
  panel_->adjustSize();
  const QRect picture(surface_.mapToGlobal(QPoint(0, 0)), surface_.size());
  const StackPlacement place = PlaceStackBeside(window_, picture, *panel_, document_.Picture().size());
  divisor_ = place.divisor;
  panel_->ShowScale(divisor_);
  panel_->move(place.upper);
  panel_->show();
  preview_->move(place.lower);
  Redraw();
}

void RegionPreview::SetReading(RegionReading reading) {
  reading_ = reading;
  panel_->SetReading(reading);
  // Neither the visible pixels nor the counts depend on the reading.
  if (open_) {
    ShowReading(ReadRegion(polygons_(), reading_, visible_.left, visible_.top, visible_.width, visible_.height));
  }
}

void RegionPreview::Refresh() {
  const bool any = !polygons_().empty();
  if (any) PlaceButton();
  button_->setVisible(any);
  // The status text ends where the button begins, so that it is elided
  // rather than hidden under the button. A frame's width is its contents
  // margins: the left one is kept on every side, or the box would go.
  const QMargins frame = statusBar_.contentsMargins();
  statusBar_.setContentsMargins(frame.left(), frame.top(), frame.left() + (any ? button_->width() : 0),
                                frame.bottom());
  if (!any) {
    SetOpen(false);
  } else if (open_) {
    Redraw();
  }
}

void RegionPreview::PictureLoaded() {
  SetOpen(false);
  Refresh();
}

void RegionPreview::Redraw() { ShowReading(Recount(polygons_())); }

RegionMask RegionPreview::Recount(const PolygonList& polygons) {
  visible_ = ReadBitmapVisibleMask(document_.Surface(), document_.Rule());
  RegionMask chosen;
  comparisons_ = CompareEveryReading(polygons, visible_, reading_, chosen);
  panel_->ShowCounts(comparisons_);
  return chosen;
}

void RegionPreview::ShowReading(const RegionMask& region) {
  preview_->Show(document_.Picture(), MaskToRegion(region, divisor_), divisor_);
  surface_.SetOverlay(DiffPicture(document_.Picture(), visible_, region));
}

bool RegionPreview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &statusBar_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) PlaceButton();
  return QObject::eventFilter(watched, event);
}

// Over the right end of the status line: the window's design leaves no
// free place for another control.
void RegionPreview::PlaceButton() {
  const QRect line = statusBar_.geometry();
  const int width = button_->sizeHint().width();
  button_->setGeometry(line.right() + 1 - width, line.top(), width, line.height());
  button_->raise();
}

}  // namespace quorvel
