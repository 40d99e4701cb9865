#pragma once
// Each command's option table, as its help presents it and as its
// arguments are read (`args` without the command's name).

#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/OptionTable.h"

namespace quorvel {

CommandDoc TraceCommandDoc();
ParsedCommand ParseTraceArguments(const std::vector<std::string>& args);

CommandDoc CheckCommandDoc();
ParsedCommand ParseCheckArguments(const std::vector<std::string>& args);

CommandDoc SkinCommandDoc();
ParsedCommand ParseSkinArguments(const std::vector<std::string>& args);

CommandDoc ConvertCommandDoc();
ParsedCommand ParseConvertArguments(const std::vector<std::string>& args);

}  // namespace quorvel
