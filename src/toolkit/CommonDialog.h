#pragma once
// One dialog component for the Open, Save and Colour dialogs. Its settings
// stay from one use to the next; each use sets what it needs.

#include <QColor>
#include <QString>
#include <cstdint>

#include "toolkit/DialogService.h"

namespace quorvel {

class CommonDialog {
 public:
  static constexpr int kNoError = 0;
  static constexpr int kCancelError = 32755;  // the user cancelled

  explicit CommonDialog(DialogService& dialogs) : dialogs_(dialogs) {}

  QString DialogTitle;
  QString Filter;
  int FilterIndex = 1;
  uint32_t Flags = 0;
  QString FileName;  // start value, then the result
  QString DefaultExt;
  QString InitDir;      // the folder the Open and Save dialogs start in
  int HelpContext = 0;  // the help topic F1 shows in the Open and Save dialogs
  QColor Color = Qt::black;  // the last colour confirmed

  // Each returns kNoError or kCancelError; a cancel changes no setting.
  int ShowOpen();
  int ShowSave();
  int ShowColor();

 private:
  FileDialogRequest Request() const;

  DialogService& dialogs_;
};

}  // namespace quorvel
