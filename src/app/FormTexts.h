#pragma once
// The main window's own texts.

#include <QString>
#include <QStringList>

namespace quorvel::FormTexts {

inline const QString kWindowCaption = QStringLiteral("Quorvel");
inline const QString kStartTracing = QStringLiteral("Start Tracing");
inline const QString kFinish = QStringLiteral("Finish");
inline const QString kTransparentMode = QStringLiteral("Transparent Colour:");
inline const QString kSolidMode = QStringLiteral("Solid Colour:");
inline const QString kPressLoad = QStringLiteral("Press Load Bitmap to start.");
inline const QString kToggleHint =
    QStringLiteral("Click the Transparent Colour label to toggle between solid/Transparent colour select");
// Added to the status line when the outline on offer covers no pixel of the
// picture.
inline const QString kOutsideNotice = QStringLiteral("This outline lies outside the picture.");

inline const QString kLoadUnsavedText =
    QStringLiteral("You have not yet saved the trace you were working on.  Load new bitmap anyway?");
inline const QString kLoadUnsavedTitle = QStringLiteral("Load without saving ?");
inline const QString kExitUnsavedText =
    QStringLiteral("You have not yet saved the trace you were working on.  Exit anyway?");
inline const QString kExitUnsavedTitle = QStringLiteral("Exit without saving ?");

inline const QString kOpenTitle = QStringLiteral("Load Bitmap");
// Bitmaps first, then every picture format that `patterns` names ("*.png").
inline QString OpenFilter(const QStringList& patterns) {
  const QString pictures = patterns.join(QLatin1Char(';'));
  return QStringLiteral("Bitmaps(*.bmp)|*.bmp|Pictures(%1)|%1|All Files(*.*)|*.*").arg(pictures);
}

// Why `path` could not be loaded; `reason` is one sentence.
inline QString LoadFailure(const QString& path, const QString& reason) {
  return QStringLiteral("The bitmap \"%1\" could not be loaded.\n\n%2\n\nNothing has been changed.").arg(path, reason);
}

}  // namespace quorvel::FormTexts
