#pragma once
// Reading the command line into the options of one command.
//
//   quorvel-cli COMMAND OPERANDS [options]
//   quorvel-cli [COMMAND] --help
//   quorvel-cli --version
//
// Each command's operands and options are in its table (CommandArguments.h).
// A bad argument gives a CliFailure with ExitCode::Usage.

#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/OptionTable.h"

namespace quorvel {

// `args` excludes the program name.
ParsedCommand ParseArguments(const std::vector<std::string>& args);

// Every command, in the order the help lists them.
std::vector<CommandDoc> CommandDocs();

}  // namespace quorvel
