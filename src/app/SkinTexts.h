/*
 * Each text is an inline constant, so every file that includes this header shares one instance.
 * The functions splice a path or a reason into a fixed message with QString::arg. An & in a button
 * caption marks the letter that Alt presses.
 */
#pragma once
// The texts of the skin view and of opening a skin.

#include <QString>
#include <QStringList>

namespace quorvel::SkinTexts {

inline const QString kOpenSkinTitle = QStringLiteral("Open Skin");
inline const QString kOpenFolderTitle = QStringLiteral("Open Skin Folder");
inline const QString kSaveTitle = QStringLiteral("Save Skin");
// Pairs of a description and its patterns, all separated by bars: first skin archives ending in
// .wsz or .zip, then every file.
inline const QString kSkinFilter = QStringLiteral("Skins(*.wsz;*.zip)|*.wsz;*.zip|All Files(*.*)|*.*");
inline const QString kViewTitle = QStringLiteral("Quorvel Skin");
inline const QString kReadingLabel = QStringLiteral("Windows as players read them:");
inline const QString kConvert = QStringLiteral("&Convert to Rectangles");
inline const QString kLeaveOut = QStringLiteral("&Leave Out");
inline const QString kSave = QStringLiteral("&Save");
inline const QString kShape = QStringLiteral("S&hape in the Window");
inline const QString kCannotShape = QStringLiteral("The section's part could not be handed to the window.");
inline const QString kNoPart =
    QStringLiteral("This section's bitmap is missing, cannot be read or is too small for its part.");
inline const QString kArchiveItself = QStringLiteral("The &Archive Itself");
inline const QString kNewArchive = QStringLiteral("A &New Archive...");
inline const QString kUnsavedTitle = QStringLiteral("Skin not saved");
inline const QString kUnsavedText = QStringLiteral("The skin has changes that are not saved. Drop them?");

// The title of the window a section shapes.
inline QString WindowTitle(const QString& section) { return kViewTitle + QStringLiteral(": ") + section; }

// The table takes its column count and headers from this list, and SectionRow fills a row in the
// same order. The first five columns describe the section; each of the last four takes one entry
// of the section's exact verdicts, or a dash when the section has no shape.
inline QStringList Columns() {
  return {QStringLiteral("Section"),  QStringLiteral("Bitmap and part"), QStringLiteral("Source"),
          QStringLiteral("Polygons"), QStringLiteral("Vertices"),        QStringLiteral("union"),
          QStringLiteral("bbox"),     QStringLiteral("alternate"),       QStringLiteral("winding")};
}

inline QString NotASkin(const QString& path) {
  return QStringLiteral("\"%1\" is neither a skin folder nor a zip archive.\n\nNothing has been changed.").arg(path);
}

inline QString CannotOpen(const QString& path, const QString& reason) {
  // Both values go in through one arg call, so a percent sign inside the path is never read as the
  // place where the reason goes.
  return QStringLiteral("The skin \"%1\" could not be opened.\n\n%2\n\nNothing has been changed.").arg(path, reason);
}

inline QString CannotSave(const QString& reason) { return QStringLiteral("The skin was not saved.\n\n%1").arg(reason); }

// The question that ArchiveTarget asks, with Cancel and the two buttons below it.
inline QString WhereToSave(const QString& archive) {
  return QStringLiteral("Write the region file into the archive \"%1\" itself, or into a new archive beside it?")
      .arg(archive);
}

}  // namespace quorvel::SkinTexts
