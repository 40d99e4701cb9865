/*
 * Gives each command one way to read an input file whole: every read error becomes an
 * InputUnreadable failure carrying the file layer's message, ended with a full stop.
 */
#include "cli/InputFile.h"

#include "disk/SafeFile.h"
#include "region/RegionSections.h"

namespace quorvel {

std::variant<std::string, CliFailure> ReadInputFile(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (auto* failure = std::get_if<FileError>(&bytes)) {
    return CliFailure{ExitCode::InputUnreadable, failure->Message() + "."};
  }
  return std::get<std::string>(std::move(bytes));
}

CliFailure NotEightBitText(const std::string& file) {
  return CliFailure{ExitCode::InputUnreadable, NotEightBitTextMessage(file)};
}

}  // namespace quorvel
