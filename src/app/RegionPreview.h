#pragma once
// Seeing the region before it is saved. The Preview button opens a shaped
// window that shows the picture at 1:1 as a player will, cut to the region
// the accepted polygons give under the chosen reading, and a panel that
// chooses the reading and counts, under every reading, the pixels the
// region gets wrong. While it is open the picture surface marks those
// pixels of the chosen reading as the command line's difference picture
// does. All of it follows the accepted polygons and the document's picture
// and colour rule.

#include <QObject>
#include <functional>

#include "grid/RegionMask.h"
#include "region/RegionComparison.h"
#include "region/RegionReadings.h"
#include "tracer/PolygonList.h"

class QPushButton;
class QWidget;

namespace quorvel {

class PictureDocument;
class PictureSurface;
class ReadingPanel;
class ShapedPicture;

class RegionPreview : public QObject {
  Q_OBJECT

 public:
  // The accepted polygons, read afresh each time the preview is drawn.
  using PolygonSource = std::function<PolygonList()>;

  // Becomes `window`'s child. Its button sits at the right end of
  // `statusBar`, wherever that moves, and shows once there is a polygon.
  RegionPreview(QWidget& window, PictureSurface& surface, const PictureDocument& document, QWidget& statusBar,
                PolygonSource polygons);

  QPushButton& Button() const { return *button_; }
  ShapedPicture& PreviewWindow() const { return *preview_; }
  ReadingPanel& Panel() const { return *panel_; }

  bool IsOpen() const { return open_; }
  void SetOpen(bool open);
  RegionReading Reading() const { return reading_; }
  void SetReading(RegionReading reading);
  // Up to date while the preview is open.
  const ReadingComparisons& Comparisons() const { return comparisons_; }

  // The polygons or the colour rule changed.
  void Refresh();
  // Another picture was loaded: the preview closes.
  void PictureLoaded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Both for the polygons and the colour rule as they are now.
  void Redraw();
  // The visible pixels and the counts under every reading, for the panel;
  // gives the region of the chosen reading, made on the way.
  RegionMask Recount(const PolygonList& polygons);
  // The chosen reading's `region` as the preview's shape and the marks on
  // the picture.
  void ShowReading(const RegionMask& region);
  void PlaceButton();

  QWidget& window_;
  PictureSurface& surface_;
  QWidget& statusBar_;
  const PictureDocument& document_;
  PolygonSource polygons_;
  QPushButton* button_ = nullptr;
  ShapedPicture* preview_ = nullptr;
  ReadingPanel* panel_ = nullptr;
  bool open_ = false;
  RegionReading reading_ = RegionReading::Union;
  ReadingComparisons comparisons_{};
  RegionMask visible_;  // as of the last Recount
  int divisor_ = 1;     // the preview is shown at 1:divisor_
};

}  // namespace quorvel
