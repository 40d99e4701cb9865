#pragma once
// The skin view: one window for a whole skin. It lists the skin's sections
// (for each the bitmap and part, where its shape comes from, its polygons
// and vertices, and under which readings it is exact) and shows the skin's
// windows beside it as a player stacks them, each cut to its section's
// shape under the reading chosen. A section can be converted to rectangles
// or left out, and the skin saved. It shows the skin layer's document and
// keeps no skin state of its own.

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "region/RegionReadings.h"
#include "tracer/PolygonList.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace quorvel {

class DialogService;
class SkinDocument;
class SkinWindowStack;

class SkinView : public QWidget {
  Q_OBJECT

 public:
  // A window of its own that belongs to `owner`, whose windows are shown
  // at the zoom `zoom` gives.
  SkinView(QWidget& owner, DialogService& dialogs, std::function<int()> zoom);
  ~SkinView() override;

  // Opens the skin at `path` (a folder or a zip archive) in place of the
  // one shown, asking first when that one has unsaved changes. A skin that
  // cannot be opened is reported and changes nothing; gives whether it was
  // opened.
  bool Open(const QString& path);

  RegionReading Reading() const { return reading_; }
  void SetReading(RegionReading reading);
  // The windows beside the view, cut under the reading chosen, at the zoom.
  void ShowWindows();

  // True when nothing unsaved would be lost, or the user agreed to lose it.
  bool MayDropChanges();

  // The section chosen in the list, if any.
  std::optional<std::size_t> ChosenSection() const;
  void ShapeClick();
  void ConvertClick();
  void LeaveOutClick();
  void SaveClick();

  // Section `index` traced in the window, `exact` under each reading.
  void PutShaped(std::size_t index, PolygonList polygons, const ExactReadings& exact);

  const SkinDocument* Document() const { return document_.get(); }
  QTableWidget& Sections() const { return *table_; }
  QRadioButton& Choice(RegionReading reading) const { return *choices_[ReadingIndex(reading)]; }
  QPushButton& SaveButton() const { return *save_; }
  SkinWindowStack& Windows() const { return *windows_; }

  // A section's part as its window shows it, or why it cannot be shown.
  struct ShownPart {
    QImage picture;
    QString trouble;  // why `picture` is null: "missing", "unreadable" or "too small for its part"
  };

 signals:
  // The window is to shape section `index` from `part`, its part of its bitmap.
  void ShapeRequested(std::size_t index, const QImage& part);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  QPushButton* AddButton(const QString& caption, void (SkinView::*click)());
  // Where an archive skin is saved: itself, a new archive, or nowhere.
  std::optional<QString> ArchiveTarget();
  void ShowSections();
  void PlaceInScreenCorner();
  QPoint WindowsCorner() const;

  DialogService& dialogs_;
  std::function<int()> zoom_;
  std::unique_ptr<SkinDocument> document_;
  std::vector<ShownPart> parts_;  // each section's part, decoded once on opening
  RegionReading reading_ = RegionReading::Union;
  QLabel* path_ = nullptr;
  std::array<QRadioButton*, std::size(kAllReadings)> choices_{};
  QTableWidget* table_ = nullptr;
  QPushButton* save_ = nullptr;
  SkinWindowStack* windows_ = nullptr;
};

}  // namespace quorvel
