/*
 * Shows the program's dialogs with Qt: file, folder and colour pickers, yes/no questions and error
 * boxes. Each of them runs through RunWindowModal, which makes it modal to its window only, gives
 * it a help topic and turns on F1 help before exec. A file picker opens in the folder StartFolder
 * picks. Each file the user accepts is checked by RefusalOfChosenFile against the request's flags,
 * and a refused one brings a warning and then the same dialog again. lastFolder_ holds the folder
 * of the last accepted file, or the last chosen folder, and a later dialog that names no usable
 * folder starts there.
 */
#include "toolkit/QtDialogService.h"

#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "toolkit/ContextHelp.h"
#include "toolkit/FileFilter.h"
#include "toolkit/OpenFileFlags.h"

namespace quorvel {

// The checks run in order and the first that fails gives the text. For example, with
// kFileMustExist, a missing file in a missing folder reads "File not found" rather than the path
// message.
QString RefusalOfChosenFile(const QString& path, uint32_t flags) {
  using namespace OpenFileFlags;
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  if ((flags & kFileMustExist) && !file.isFile()) {
    return QStringLiteral("%1\nFile not found.\nCheck the file name and try again.").arg(path);
  }
  if ((flags & (kPathMustExist | kFileMustExist)) && !folder.isDir()) {
    return QStringLiteral("%1\nPath does not exist.\nCheck the path and try again.").arg(path);
  }
  if (flags & kNoReadOnlyReturn) {
    if (file.exists() && !file.isWritable()) {
      return QStringLiteral("%1\nThis file is read-only.\nChoose another file.").arg(path);
    }
    // A name not yet on disk is judged by the folder it would be created in.
    if (!file.exists() && folder.isDir() && !folder.isWritable()) {
      return QStringLiteral("%1\nThe folder is write-protected.\nChoose another folder.").arg(path);
    }
  }
  // An empty text means the file is accepted; callers test isEmpty.
  return QString();
}

// A bare file name ("region.txt") names no folder: the dialog starts in
// the one asked for, so that a region file is offered beside its picture
// rather than in the working folder.
namespace {

// Modal to the program's window only: the help windows, which stand on
// their own, stay usable while a dialog waits for its answer. F1 answers in
// every dialog; one without a topic of its own shows that of the control
// in `asker`'s window that asked the question, if any.
int RunWindowModal(QDialog& dialog, const QWidget* asker) {
  dialog.setWindowModality(Qt::WindowModal);
  // A topic the caller set, such as a request's helpContext, is kept. Otherwise the topic is taken
  // from the control focused in the asker's window at the moment of asking.
  if (!dialog.property(kHelpContextIdProperty).isValid() && asker) {
    dialog.setProperty(kHelpContextIdProperty, FocusedHelpContext(*asker->window()));
  }
  EnableContextHelp(dialog);
  return dialog.exec();
}

}  // namespace

// Order of preference: the folder part of fileName if it exists, then initDir if it is a folder,
// then lastFolder_, then the working folder. For example, "/pics/region.txt" with /pics present
// starts in /pics.
QString QtDialogService::StartFolder(const FileDialogRequest& request) const {
  const QFileInfo named(request.fileName);
  // A name with no folder part has fileName() equal to itself, so this step is skipped for it.
  if (!request.fileName.isEmpty() && named.fileName() != request.fileName && named.absoluteDir().exists()) {
    return named.absolutePath();
  }
  if (!request.initDir.isEmpty() && QFileInfo(request.initDir).isDir()) return request.initDir;
  return lastFolder_.isEmpty() ? QDir::currentPath() : lastFolder_;
}

std::optional<QString> QtDialogService::RunFileDialog(const FileDialogRequest& request, Purpose purpose) {
  using namespace OpenFileFlags;
  QFileDialog dialog(parent_, request.title, StartFolder(request));
  dialog.setAcceptMode(purpose == Purpose::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // With kFileMustExist, Qt itself refuses a missing file; the other flags are checked after
  // acceptance.
  dialog.setFileMode((request.flags & kFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Qt's dialogs have no read-only check box, so kHideReadOnly always holds.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & kOverwritePrompt));
  const QStringList filters = QtNameFilters(request.filter);
  dialog.setNameFilters(filters);
  // filterIndex counts from 1, so 2 selects filters[1]. Zero or an index past the end leaves Qt's
  // own choice.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  }
  if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
  // Only the name is preselected, since the folder was already given by StartFolder.
  if (!request.fileName.isEmpty()) dialog.selectFile(QFileInfo(request.fileName).fileName());
  if (request.helpContext != 0) dialog.setProperty(kHelpContextIdProperty, request.helpContext);

  // The same dialog is run again after a refusal, so the user's folder and filter stay. Cancel, or
  // an empty selection, ends with nullopt.
  while (RunWindowModal(dialog, parent_) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString chosen = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    const QString refusal = RefusalOfChosenFile(chosen, request.flags);
    if (refusal.isEmpty()) {
      // lastFolder_ changes only for a file that is accepted.
      lastFolder_ = QFileInfo(chosen).absolutePath();
      return chosen;
    }
    // The box belongs to the dialog and names it as asker, so it sits above the dialog and F1
    // follows the dialog's focused control.
    QMessageBox box(QMessageBox::Warning, request.title, refusal, QMessageBox::Ok, &dialog);
    RunWindowModal(box, &dialog);
  }
  return std::nullopt;
}

std::optional<QString> QtDialogService::GetOpenFileName(const FileDialogRequest& request) {
  return RunFileDialog(request, Purpose::Open);
}

std::optional<QString> QtDialogService::GetSaveFileName(const FileDialogRequest& request) {
  return RunFileDialog(request, Purpose::Save);
}

std::optional<QString> QtDialogService::GetFolderName(const QString& title, const QString& initDir) {
  // With only initDir set, StartFolder skips the file-name step.
  FileDialogRequest request;
  request.initDir = initDir;
  QFileDialog dialog(parent_, title, StartFolder(request));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (RunWindowModal(dialog, parent_) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
  // The chosen folder itself is kept, not its parent as for a file.
  lastFolder_ = chosen;
  return chosen;
}

std::optional<QColor> QtDialogService::GetColour(const QColor& current) {
  QColorDialog dialog(current, parent_);
  if (RunWindowModal(dialog, parent_) != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

bool QtDialogService::AskYesNo(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent_);
  // No answers both Enter and Escape, so only a deliberate Yes confirms.
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return RunWindowModal(box, parent_) == QMessageBox::Yes;
}

void QtDialogService::ShowError(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent_);
  RunWindowModal(box, parent_);
}

// For dialogs the caller built; their result is not returned here.
void QtDialogService::RunModal(QDialog& dialog) { RunWindowModal(dialog, parent_); }

}  // namespace quorvel
