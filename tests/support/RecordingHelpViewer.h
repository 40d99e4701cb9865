#pragma once
// Stands in for the help viewer while it lives, and records every call with
// what its data word pointed at during the call.

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/HelpService.h"

namespace quorvel::test {

struct RecordedHelpCall {
  QWidget* owner = nullptr;
  std::string file;
  uint32_t command = 0;
  uintptr_t data = 0;
  // Commands that pass a text: the text. HELP_QUIT's text is read as four
  // characters, zeros included.
  std::optional<std::string> text;
  // HELP_SETWINPOS: a copy of the record.
  std::optional<HELPWININFO> record;
};

class RecordingHelpViewer {
 public:
  RecordingHelpViewer()
      : previous_(InstallHelpViewer([this](QWidget* owner, const char* file, uint32_t command, uintptr_t data) {
          calls.push_back(Record(owner, file, command, data));
          return result;
        })) {}
  ~RecordingHelpViewer() { InstallHelpViewer(std::move(previous_)); }
  RecordingHelpViewer(const RecordingHelpViewer&) = delete;
  RecordingHelpViewer& operator=(const RecordingHelpViewer&) = delete;

  std::vector<RecordedHelpCall> calls;
  int32_t result = 1;  // what every call returns

 private:
  static RecordedHelpCall Record(QWidget* owner, const char* file, uint32_t command, uintptr_t data) {
    RecordedHelpCall call{owner, file ? file : "", command, data, std::nullopt, std::nullopt};
    const char* text = reinterpret_cast<const char*>(data);
    if (command == HELP_QUIT && text) call.text = std::string(text, 4);
    if ((command == HELP_PARTIALKEY || command == HELP_COMMAND) && text) call.text = std::string(text);
    if (command == HELP_SETWINPOS && data) {
      HELPWININFO record;
      std::memcpy(&record, text, sizeof record);
      call.record = record;
    }
    return call;
  }

  HelpViewerFunction previous_;
};

}  // namespace quorvel::test
