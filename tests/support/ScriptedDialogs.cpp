/*
 * Each request is logged in the public vectors and then answered from the front of the matching
 * answer queue through Take. Tests fill the queues beforehand, in the order the handler will ask.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace quorvel::test {

namespace {
// Takes the next scripted answer. On an empty queue it records a non-fatal failure and returns
// fallback, so the handler sees a cancelled dialog or a No and the test goes on.
template <typename T>
T Take(std::deque<T>& answers, const char* what, T fallback) {
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected " << what;
    return fallback;
  }
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}
}  // namespace

std::optional<QString> ScriptedDialogs::GetOpenFileName(const FileDialogRequest& request) {
  openRequests.push_back(request);
  return Take(openAnswers, "Open dialog", std::optional<QString>{});
}

std::optional<QString> ScriptedDialogs::GetSaveFileName(const FileDialogRequest& request) {
  saveRequests.push_back(request);
  return Take(saveAnswers, "Save dialog", std::optional<QString>{});
}

std::optional<QColor> ScriptedDialogs::GetColour(const QColor&) {
  ++colourRequests;
  return Take(colourAnswers, "Colour dialog", std::optional<QColor>{});
}

std::optional<QString> ScriptedDialogs::GetFolderName(const QString&, const QString& initDir) {
  folderRequests.push_back(initDir);
  return Take(folderAnswers, "folder dialog", std::optional<QString>{});
}

bool ScriptedDialogs::AskYesNo(const QString& text, const QString& title) {
  questions.push_back({text, title});
  return Take(yesNoAnswers, "question", false);
}

void ScriptedDialogs::ShowError(const QString& text, const QString& title) {
  errors.push_back({text, title});
}

// With no script left, the dialog is still shown and then rejected. A script that leaves the
// dialog open is ended by reject as well.
void ScriptedDialogs::RunModal(QDialog& dialog) {
  auto script = Take(modalScripts, "modal dialog", std::function<void(QDialog&)>{});
  dialog.show();
  if (script) script(dialog);
  if (dialog.isVisible()) dialog.reject();
}

}  // namespace quorvel::test
