#pragma once
// Reading the command line into the options of one command.
//
//   quorvel-cli trace IMAGE [options]
//   quorvel-cli check REGIONFILE IMAGE [options]
//   quorvel-cli skin PATH... [options]
//   quorvel-cli --help
//   quorvel-cli --version
//
// Options take their value as the next argument or after "=" (--section=Normal);
// "--" ends the options. A bad argument gives a CliFailure with ExitCode::Usage.

#include <string>
#include <vector>

#include "cli/CliOptions.h"

namespace quorvel {

// `args` excludes the program name.
ParsedCommand ParseArguments(const std::vector<std::string>& args);

}  // namespace quorvel
