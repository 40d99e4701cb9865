/*
 * Runs the Finish step. The shared common dialog asks for a path, a modal save-options dialog asks
 * how to write it, and SaveRegionFile writes the outlines. PassBack and PassStringBack are the
 * fields the options dialog answers into; they are read after it closes.
 */
#include "app/FinishStep.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>

#include "app/SaveOptions.h"
#include "disk/RegionSave.h"
#include "disk/SafeFile.h"
#include "toolkit/OpenFileFlags.h"

namespace quorvel {

namespace {

const QString kSaveTitle = QStringLiteral("Save Region.txt");

void SetUpSaveDialog(CommonDialog& dialog) {
  using namespace OpenFileFlags;
  dialog.DialogTitle = kSaveTitle;
  dialog.DefaultExt = QStringLiteral(".txt");
  dialog.Filter = QStringLiteral("Text Files(*.txt)|*.txt|All Files(*.*)|*.*");
  dialog.Flags = kLongNames | kPathMustExist | kHideReadOnly;  // 0x200804
  dialog.FileName = QStringLiteral("region.txt");
}

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool FileExists(const QString& path) { return IsExistingFile(LocalPath(path)); }

QString SaveFailureText(const FileError& error) {
  return QString::fromLocal8Bit(error.Message()) +
         QStringLiteral(".\n\nThe region file was not saved; an existing file was left as it was.");
}

}  // namespace

bool FinishStep::Run(const PolygonList& acceptedTraces) const {
  SetUpSaveDialog(ComDlg);
  // Cancel returns before any option, answer or flag is touched.
  if (ComDlg.ShowSave() == CommonDialog::kCancelError) return false;
  const QString path = ComDlg.FileName;

  {
    // The options dialog lives only in this block; its answers outlast it in PassBack and
    // PassStringBack.
    SaveOptions options(PassBack, PassStringBack);
    if (FileExists(path)) {
      options.Overwrite->setVisible(true);
    } else {
      options.FileDisplay->setText(path + QStringLiteral(" will be created..."));
      options.Overwrite->setVisible(false);
    }
    // Preset so that a dialog closed without writing an answer counts as cancelled.
    PassBack = kCancelled;
    Dialogs.RunModal(options);
  }
  if (PassBack == kCancelled) return false;

  // The file is looked up again: it may have come or gone meanwhile. One
  // that appears after this look is not overwritten.
  const bool exists = FileExists(path);
  // If no file exists now, a new file is written whatever was chosen. An existing file is merged
  // only on kAppend, and any other answer rewrites it whole.
  const RegionSaveMode mode = !exists ? RegionSaveMode::NewFile
                              : PassBack == kAppend ? RegionSaveMode::Merge
                                                    : RegionSaveMode::WholeFile;
  // Section names are written in UTF-8.
  const std::optional<FileError> error =
      SaveRegionFile(LocalPath(path), mode, acceptedTraces, PassStringBack.toUtf8().toStdString());
  if (error) {
    Dialogs.ShowError(SaveFailureText(*error), kSaveTitle);
    return false;
  }
  TraceSaved = true;
  return true;
}

}  // namespace quorvel
