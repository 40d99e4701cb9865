#pragma once
// Every modal question the program asks goes through this interface: the Qt
// implementation shows real dialogs, tests replay scripted answers.

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

class QDialog;

namespace quorvel {

// What a file dialog is asked with. `filter` is "name|pattern|name|pattern",
// `filterIndex` counts from 1, `flags` are open-file flags (OFN_* values).
struct FileDialogRequest {
  QString title;
  QString filter;
  int filterIndex = 1;
  uint32_t flags = 0;
  QString fileName;
  QString defaultExt;
  // The folder to start in, unless fileName names one; empty: the last
  // folder a file was chosen in.
  QString initDir;
  int helpContext = 0;  // the help topic F1 shows in the dialog; 0: none
};

class DialogService {
 public:
  virtual ~DialogService() = default;

  // Each returns std::nullopt when the user cancelled.
  virtual std::optional<QString> GetOpenFileName(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> GetSaveFileName(const FileDialogRequest& request) = 0;
  virtual std::optional<QColor> GetColour(const QColor& current) = 0;
  // A folder, chosen in a file dialog that shows only folders and starts in
  // `initDir` (empty: the last folder a file was chosen in).
  virtual std::optional<QString> GetFolderName(const QString& title, const QString& initDir) = 0;

  // A Yes/No question with the warning icon and No as the default answer.
  virtual bool AskYesNo(const QString& text, const QString& title) = 0;
  // A failure the user must hear about.
  virtual void ShowError(const QString& text, const QString& title) = 0;

  // Shows `dialog` modally and returns when it has closed.
  virtual void RunModal(QDialog& dialog) = 0;
};

}  // namespace quorvel
