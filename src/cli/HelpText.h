#pragma once

#include <string>

#include "cli/CliOptions.h"

namespace quorvel {

// The text of `quorvel-cli --help`: every command with its options, and the
// exit codes; of `quorvel-cli COMMAND --help`: that command's usage and options.
std::string HelpText(const HelpRequest& request);

}  // namespace quorvel
