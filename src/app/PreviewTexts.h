#pragma once
// The texts of the region preview and its readings panel.

#include <QString>

#include "region/RegionComparison.h"
#include "region/RegionReadings.h"

namespace quorvel::PreviewTexts {

inline const QString kPreviewButton = QStringLiteral("&Preview");
inline const QString kPreviewTitle = QStringLiteral("Quorvel Preview");
inline const QString kPanelTitle = QStringLiteral("Quorvel Readings");
inline const QString kPanelHeading = QStringLiteral("Pixels the region gets wrong, as players read it:");

// The size the preview is shown at, when the screen has no room for it at
// full size beside the window.
inline QString ScaleText(int divisor) {
  return divisor == 1 ? QStringLiteral("Preview at full size") : QStringLiteral("Preview at 1:%1").arg(divisor);
}

// The reading's name as the command line spells it, its first letter the
// access key: "&union", "&bbox", "&alternate", "&winding".
inline QString ReadingCaption(RegionReading reading) {
  return QLatin1Char('&') + QString::fromLatin1(ReadingName(reading));
}

// "exact", or "N wrongly inside, M wrongly outside".
inline QString ComparisonText(const RegionComparison& comparison) {
  if (comparison.Matches()) return QStringLiteral("exact");
  return QStringLiteral("%1 wrongly inside, %2 wrongly outside")
      .arg(comparison.wronglyInside)
      .arg(comparison.wronglyOutside);
}

}  // namespace quorvel::PreviewTexts
