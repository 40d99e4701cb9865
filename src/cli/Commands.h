#pragma once
// The commands of quorvel-cli. Data (the region file with "-o -", the
// listing, JSON, the check report) goes to `out`; the summary and check's
// warnings go to `err`.
// A failure comes back with its exit code and message, for main() to print.

#include <ostream>
#include <variant>

#include "cli/CliOptions.h"

namespace quorvel {

using CommandResult = std::variant<ExitCode, CliFailure>;

CommandResult RunTraceCommand(const TraceOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunCheckCommand(const CheckOptions& options, std::ostream& out, std::ostream& err);
// Reports each section on `out` (or, with --json, the whole run as JSON),
// and a summary line per skin and the final count on `err`.
CommandResult RunSkinCommand(const SkinOptions& options, std::ostream& out, std::ostream& err);
// Prints per section the polygons and vertices before and after and the
// readings under which the old polygons were exact (on `out`, or on `err`
// when `out` takes the file's bytes or the JSON), and a summary on `err`.
CommandResult RunConvertCommand(const ConvertOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quorvel
