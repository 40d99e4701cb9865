#pragma once
// A DialogService that answers from a script and records every question, so
// handlers that ask the user run headless and without a modal loop.

#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "toolkit/DialogService.h"

namespace quorvel::test {

struct AskedQuestion {
  QString text;
  QString title;
};

class ScriptedDialogs : public DialogService {
 public:
  // Answers, taken in order; a question with no scripted answer fails the test.
  std::deque<std::optional<QString>> openAnswers;
  std::deque<std::optional<QString>> saveAnswers;
  std::deque<std::optional<QColor>> colourAnswers;
  std::deque<std::optional<QString>> folderAnswers;
  std::deque<bool> yesNoAnswers;
  // Each works the shown dialog (types, clicks, presses keys) until it closes.
  std::deque<std::function<void(QDialog&)>> modalScripts;

  // What was asked.
  std::vector<FileDialogRequest> openRequests;
  std::vector<FileDialogRequest> saveRequests;
  std::vector<AskedQuestion> questions;
  std::vector<AskedQuestion> errors;
  int colourRequests = 0;
  std::vector<QString> folderRequests;  // the start folders

  std::optional<QString> GetOpenFileName(const FileDialogRequest& request) override;
  std::optional<QString> GetSaveFileName(const FileDialogRequest& request) override;
  std::optional<QColor> GetColour(const QColor& current) override;
  std::optional<QString> GetFolderName(const QString& title, const QString& initDir) override;
  bool AskYesNo(const QString& text, const QString& title) override;
  void ShowError(const QString& text, const QString& title) override;
  void RunModal(QDialog& dialog) override;
};

}  // namespace quorvel::test
