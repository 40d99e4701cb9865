#pragma once
// Input files of the commands: read whole, or refused with the exit code
// for an unreadable input.

#include <string>
#include <variant>

#include "cli/ExitCode.h"

namespace quorvel {

// The bytes of the file at `path`, or the system's reason they cannot be had.
std::variant<std::string, CliFailure> ReadInputFile(const std::string& path);

// Why the region file `file` cannot take sections merged into it: it is not
// 8-bit text (see IsEightBitText).
CliFailure NotEightBitText(const std::string& file);

}  // namespace quorvel
