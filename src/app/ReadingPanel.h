#pragma once
// The small window beside the region preview: one choice per reading (how a
// player builds its window's shape from the polygons), each with the pixels
// that reading gets wrong.

#include <QWidget>
#include <array>

#include "region/RegionComparison.h"
#include "region/RegionReadings.h"

class QLabel;
class QRadioButton;

namespace quorvel {

class ReadingPanel : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, kept above `owner`.
  explicit ReadingPanel(QWidget& owner);

  // Marks `reading` as chosen, without signalling.
  void SetReading(RegionReading reading);
  void ShowCounts(const ReadingComparisons& comparisons);
  // The preview is shown at 1:divisor.
  void ShowScale(int divisor);

  QRadioButton& Choice(RegionReading reading) const;
  QLabel& Counts(RegionReading reading) const;
  QLabel& Scale() const { return *scale_; }

 signals:
  void ReadingChosen(RegionReading reading);
  // The user closed the panel.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::array<QRadioButton*, std::size(kAllReadings)> choices_{};
  std::array<QLabel*, std::size(kAllReadings)> counts_{};
  QLabel* scale_ = nullptr;
};

}  // namespace quorvel
