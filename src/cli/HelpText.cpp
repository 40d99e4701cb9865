/*
 * Builds the --help text from the same CommandDocs that the parser and the generated pages use.
 * The whole help starts with a usage line per command. Then come each command's paragraph and its
 * option rows, with the option texts aligned at one column, and finally the exit-code list. When
 * the request names a known command, HelpText prints only that command's usage and section.
 */
#include "cli/HelpText.h"

#include "cli/Arguments.h"

namespace quorvel {

namespace {

// Where an option's text starts; a longer head stands on a line of its own.
constexpr std::size_t kTextColumn = 25;

// The numbers in this text are the values of ExitCode.
const char* const kExitCodes = R"(Exit codes:
  0  done (check: the region matches exactly under the reading, or every
     reading)
  1  usage: bad arguments, or the output exists and neither --append (or
     --merge) nor --replace was given
  2  input missing, unreadable, not a picture, too large, or a malformed
     region file, or a region file to merge into that is not 8-bit text;
     skin: an archive that is empty, damaged or hostile (entries outside
     its folder, absolute paths, sizes beyond the picture limit), or a skin
     without a window bitmap or region file to be read
  3  output not writable (nothing was damaged), another program writing it
     for over 10 seconds, or in a skin folder a region file that is a link
     out of the folder
  4  check: the region differs from the visible pixels; skin: a section's
     polygons would not be read exactly by every player
  5  trace: no outline was added (nothing visible, everything skipped or
     outside, an empty area), so nothing was written; convert: no section
     covers a pixel
  6  check --strict: the region matches, but the region file drew warnings
)";

// "-o, --output FILE", or the names alone where a row names several options.
std::string RowHead(const OptionRow& row) {
  // Names are joined with ", ". The value placeholder is added only when the row holds a single
  // option, so a row of several options shows the names alone.
  std::string head;
  for (const OptionDoc& option : row.options) {
    head += (head.empty() ? "" : ", ") + OptionNames(option);
    if (row.options.size() == 1 && option.TakesValue()) head += " " + option.value.shown;
  }
  return head;
}

std::string RowText(const OptionRow& row) {
  std::string text = "  " + RowHead(row);
  // The +2 keeps at least two spaces between the head and the text. A line of up to 23 characters
  // is padded out to column 25; a longer one moves the text to the next line, indented by 25.
  // Example: "  --output FILE" has 15 characters and gets 10 spaces.
  text += text.size() + 2 > kTextColumn ? "\n" + std::string(kTextColumn, ' ')
                                        : std::string(kTextColumn - text.size(), ' ');
  // Each line break inside the option text is followed by an indent to the column, so help written
  // over several lines stays aligned under the first.
  for (const char c : row.text) {
    text += c;
    if (c == '\n') text += std::string(kTextColumn, ' ');
  }
  return text + "\n";
}

// The command's paragraph, its options, and what follows them.
std::string CommandSection(const CommandDoc& command) {
  std::string text = command.name + ": " + command.description + "\n";
  for (const OptionRow& row : OptionRows(command.options)) text += RowText(row);
  // Notes are added only when present, so commands without notes end right after their last option
  // row.
  if (!command.notes.empty()) text += command.notes + "\n";
  return text;
}

// Every command with its options, and the exit codes.
std::string WholeHelp(const std::vector<CommandDoc>& commands) {
  std::string text = "Usage:\n";
  for (const CommandDoc& command : commands) text += "  " + UsageLine(command) + "\n";
  text += "  quorvel-cli --help\n  quorvel-cli --version\n";
  for (const CommandDoc& command : commands) text += "\n" + CommandSection(command);
  return text + "\n" + kExitCodes;
}

}  // namespace

std::string HelpText(const HelpRequest& request) {
  const std::vector<CommandDoc> commands = CommandDocs();
  for (const CommandDoc& command : commands) {
    // A request that names no known command, or no command at all, falls through to the whole
    // help.
    if (command.name == request.command) return "Usage:\n  " + UsageLine(command) + "\n\n" + CommandSection(command);
  }
  return WholeHelp(commands);
}

}  // namespace quorvel
