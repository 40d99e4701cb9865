#pragma once
// The parts of quorvel-cli's manual page and bash completion that come from
// the option table, as fields that fill their templates under packaging/.

#include <string>
#include <utility>
#include <vector>

#include "cli/OptionTable.h"

namespace quorvel {

// A token of a template ("@OPTIONS@") and the text that replaces it.
using PageFields = std::vector<std::pair<std::string, std::string>>;

// @SYNOPSIS@: each command's usage; @OPTIONS@: each command's options, as
// the help gives them, in roff.
PageFields ManualPageFields(const std::vector<CommandDoc>& commands);

// @COMMANDS@: the words after quorvel-cli; @COMMAND_OPTIONS@: the case
// arms giving each command's options; @OPTION_VALUES@: the case arms
// completing each option's value.
PageFields CompletionFields(const std::vector<CommandDoc>& commands);

}  // namespace quorvel
