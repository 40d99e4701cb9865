/*
 * Builds the readings panel as a tool window on a grid: a heading row, then one row per entry of
 * kAllReadings with a radio button and a counts label, then the scale line. Button ids are indexes
 * into kAllReadings, so a click maps back to its reading. Choice and Counts find widgets by
 * ReadingIndex, which has to agree with that order for the rows to match.
 */
#include "app/ReadingPanel.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "app/PreviewTexts.h"

namespace quorvel {

ReadingPanel::ReadingPanel(QWidget& owner) : QWidget(&owner, Qt::Tool) {
  setObjectName(QStringLiteral("ReadingPanel"));
  setWindowTitle(PreviewTexts::kPanelTitle);
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(PreviewTexts::kPanelHeading, this), 0, 0, 1, 2);
  auto* group = new QButtonGroup(this);
  // Wide enough for large counts from the start, so that the panel keeps
  // its size, and its place, as they change.
  RegionComparison large;
  // Seven-digit counts on both sides give the widest text the labels are sized for.
  large.wronglyInside = large.wronglyOutside = 9999999;
  const int countsWidth = fontMetrics().horizontalAdvance(PreviewTexts::ComparisonText(large));
  for (std::size_t i = 0; i < std::size(kAllReadings); ++i) {
    // The heading takes row 0, so reading i sits on row i+1 and the scale line on the row after
    // the last reading.
    const int row = static_cast<int>(i) + 1;
    choices_[i] = new QRadioButton(PreviewTexts::ReadingCaption(kAllReadings[i]), this);
    counts_[i] = new QLabel(this);
    counts_[i]->setMinimumWidth(countsWidth);
    group->addButton(choices_[i], static_cast<int>(i));
    layout->addWidget(choices_[i], row, 0);
    layout->addWidget(counts_[i], row, 1);
  }
  scale_ = new QLabel(PreviewTexts::ScaleText(1), this);
  layout->addWidget(scale_, static_cast<int>(std::size(kAllReadings)) + 1, 0, 1, 2);
  // idClicked comes only from clicks, so SetReading's setChecked does not emit ReadingChosen.
  connect(group, &QButtonGroup::idClicked, this, [this](int id) { emit ReadingChosen(kAllReadings[id]); });
}

void ReadingPanel::SetReading(RegionReading reading) { Choice(reading).setChecked(true); }

void ReadingPanel::ShowCounts(const ReadingComparisons& comparisons) {
  // Only the first comparisons.size() labels are set; any others keep their previous text.
  for (std::size_t i = 0; i < comparisons.size(); ++i) counts_[i]->setText(PreviewTexts::ComparisonText(comparisons[i]));
}

void ReadingPanel::ShowScale(int divisor) { scale_->setText(PreviewTexts::ScaleText(divisor)); }

QRadioButton& ReadingPanel::Choice(RegionReading reading) const {
  return *choices_[ReadingIndex(reading)];
}

QLabel& ReadingPanel::Counts(RegionReading reading) const { return *counts_[ReadingIndex(reading)]; }

void ReadingPanel::closeEvent(QCloseEvent* event) {
  // The base handler runs first, then Closed, which the preview uses to close both of its windows.
  QWidget::closeEvent(event);
  emit Closed();
}

}  // namespace quorvel
