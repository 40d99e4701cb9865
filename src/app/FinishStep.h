#pragma once
// The "Finish" step: asks for the region file and the save options, then
// writes the accepted outlines into it.

#include <QString>
#include <cstdint>

#include "toolkit/CommonDialog.h"
#include "toolkit/DialogService.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// The main window's objects that the step uses, by reference.
struct FinishStep {
  CommonDialog& ComDlg;     // the dialog component shared with Open and Colour
  DialogService& Dialogs;   // shows the save options and any failure
  int16_t& PassBack;        // the save options' answer (SaveAnswer)
  QString& PassStringBack;  // the section name from the save options
  bool& TraceSaved;

  // Shows the Save dialog, then the save options; writes `acceptedTraces`
  // as a new file, or merges them into the chosen section when the user
  // appends to an existing file. Cancelling either dialog changes nothing.
  // TraceSaved becomes true once the file is written; a failure is shown to
  // the user and leaves both the file and TraceSaved as they were. Gives
  // whether the file was written (ComDlg.FileName names it).
  bool Run(const PolygonList& acceptedTraces) const;
};

}  // namespace quorvel
