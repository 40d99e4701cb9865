#include "cli/InputFile.h"

#include "disk/SafeFile.h"

namespace quorvel {

std::variant<std::string, CliFailure> ReadInputFile(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (auto* failure = std::get_if<FileError>(&bytes)) {
    return CliFailure{ExitCode::InputUnreadable, failure->Message() + "."};
  }
  return std::get<std::string>(std::move(bytes));
}

CliFailure NotEightBitText(const std::string& file) {
  return CliFailure{ExitCode::InputUnreadable, file +
                                                   " is not 8-bit text (it holds NUL bytes or is UTF-16), so no player "
                                                   "could read sections merged into it. Nothing was written."};
}

}  // namespace quorvel
