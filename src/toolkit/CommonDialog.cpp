/*
 * Builds each request from the current settings and hands it to the DialogService. The answer goes
 * back into FileName or Color only when the user confirmed.
 */
#include "toolkit/CommonDialog.h"

namespace quorvel {

FileDialogRequest CommonDialog::Request() const {
  return FileDialogRequest{DialogTitle, Filter, FilterIndex, Flags, FileName, DefaultExt, InitDir, HelpContext};
}

int CommonDialog::ShowOpen() {
  const std::optional<QString> chosen = dialogs_.GetOpenFileName(Request());
  // On cancel FileName keeps its old value, so a later dialog starts from the same file.
  if (!chosen) return kCancelError;
  FileName = *chosen;
  return kNoError;
}

int CommonDialog::ShowSave() {
  const std::optional<QString> chosen = dialogs_.GetSaveFileName(Request());
  if (!chosen) return kCancelError;
  FileName = *chosen;
  return kNoError;
}

int CommonDialog::ShowColor() {
  const std::optional<QColor> chosen = dialogs_.GetColour(Color);
  if (!chosen) return kCancelError;
  Color = *chosen;
  return kNoError;
}

}  // namespace quorvel
