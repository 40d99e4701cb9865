#pragma once
// The real dialogs: Qt's file, colour and message boxes.

#include <QPointer>
#include <QWidget>

#include "toolkit/DialogService.h"

namespace quorvel {

// Why the file dialog must refuse `path` under `flags`, or an empty text
// when it may be returned.
QString RefusalOfChosenFile(const QString& path, uint32_t flags);

class QtDialogService : public DialogService {
 public:
  explicit QtDialogService(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<QString> GetOpenFileName(const FileDialogRequest& request) override;
  std::optional<QString> GetSaveFileName(const FileDialogRequest& request) override;
  std::optional<QColor> GetColour(const QColor& current) override;
  std::optional<QString> GetFolderName(const QString& title, const QString& initDir) override;
  bool AskYesNo(const QString& text, const QString& title) override;
  void ShowError(const QString& text, const QString& title) override;
  void RunModal(QDialog& dialog) override;

 private:
  enum class Purpose { Open, Save };
  std::optional<QString> RunFileDialog(const FileDialogRequest& request, Purpose purpose);
  QString StartFolder(const FileDialogRequest& request) const;

  QPointer<QWidget> parent_;
  QString lastFolder_;  // where the last file was chosen in this run
};

}  // namespace quorvel
