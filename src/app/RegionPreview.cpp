#include "app/RegionPreview.h"

#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <utility>

#include "app/PreviewTexts.h"
#include "app/ReadingPanel.h"
#include "grid/VisiblePixels.h"
#include "picture/DiffPicture.h"
#include "toolkit/ContextHelp.h"
#include "toolkit/MaskRegion.h"
#include "toolkit/PictureSurface.h"
#include "toolkit/ShapedPicture.h"
#include "toolkit/WindowPlacement.h"

namespace quorvel {

namespace {
constexpr int kPreviewHelpContext = 360;
}

RegionPreview::RegionPreview(QWidget& window, PictureSurface& surface, QWidget& statusBar, Source source)
    : QObject(&window), window_(window), surface_(surface), statusBar_(statusBar), source_(std::move(source)) {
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
  // Beside the window, the panel above the preview; each placed before it
  // shows, as a shown window that moves may lose what it had drawn.
  panel_->adjustSize();
  PlaceBeside(window_, *panel_);
  panel_->show();
  preview_->resize(surface_.Picture().size());
  PlaceUnder(*panel_, *preview_);
  Redraw();
}

void RegionPreview::SetReading(RegionReading reading) {
  reading_ = reading;
  panel_->SetReading(reading);
  // Neither the visible pixels nor the counts depend on the reading.
  if (open_) {
    ShowReading(ReadRegion(source_.polygons(), reading_, visible_.left, visible_.top, visible_.width, visible_.height));
  }
}

void RegionPreview::Refresh() {
  const bool any = !source_.polygons().empty();
  if (any) PlaceButton();
  button_->setVisible(any);
  // The status text ends where the button begins, so that it is elided
  // rather than hidden under the button.
  statusBar_.setContentsMargins(0, 0, any ? button_->width() : 0, 0);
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

void RegionPreview::Redraw() { ShowReading(Recount(source_.polygons())); }

RegionMask RegionPreview::Recount(const PolygonList& polygons) {
  visible_ = ReadBitmapVisibleMask(surface_.Pixels(), source_.colourRule());
  RegionMask chosen;
  comparisons_ = CompareEveryReading(polygons, visible_, reading_, chosen);
  panel_->ShowCounts(comparisons_);
  return chosen;
}

void RegionPreview::ShowReading(const RegionMask& region) {
  preview_->Show(surface_.Picture(), MaskToRegion(region));
  surface_.SetOverlay(DiffPicture(surface_.Picture(), visible_, region));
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
