/*
 * Parses a command's arguments against its option entries, and shapes the help's wording from the
 * same option docs. ScanArguments walks the arguments, finds each option's entry through
 * EntryNamed, gathers its value and hands it to the entry's handler, stopping at the first
 * complaint. OptionRows, OptionNames and ChoiceList give the text that the help and the manual
 * page print.
 */
#include "cli/OptionTable.h"

namespace quorvel {

namespace {

// The entry `arg` names: "--name" or "--name=value" by its long name,
// "-x" or "-xvalue" by its short one. Null when none does.
const OptionEntry* EntryNamed(const std::string& arg, const std::vector<OptionEntry>& entries) {
  const bool isLong = arg.compare(0, 2, "--") == 0;
  // The long name runs up to any '='; with none, find gives npos and substr takes the rest.
  const std::string name = isLong ? arg.substr(2, arg.find('=') - 2) : std::string();
  for (const auto& entry : entries) {
    const OptionDoc& doc = entry.doc;
    // A short name matches "-x" alone, or "-xvalue" only for an option that takes a value, so
    // "-vq" for a flag -v matches nothing and is reported unknown.
    if (isLong ? doc.longName == name : doc.shortName == arg[1] && (arg.size() == 2 || doc.TakesValue())) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

OptionValue Placeholder(std::string shown) { return {std::move(shown), {}, false}; }
OptionValue FileName(std::string shown) { return {std::move(shown), {}, true}; }
OptionValue Suggesting(std::string shown, std::vector<std::string> words) {
  return {std::move(shown), std::move(words), false};
}

std::string ChoiceList(const std::vector<std::string>& words) {
  std::string list;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Commas between the words and " or " before the last: one word stands alone, two give "a or
    // b".
    list += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  }
  return list;
}

std::vector<OptionDoc> DocsOf(const std::vector<OptionEntry>& entries) {
  std::vector<OptionDoc> docs;
  for (const auto& entry : entries) docs.push_back(entry.doc);
  return docs;
}

std::string UsageLine(const CommandDoc& command) {
  return "quorvel-cli " + command.name + " " + command.operands + " [options]";
}

std::vector<OptionRow> OptionRows(const std::vector<OptionDoc>& options) {
  std::vector<OptionRow> rows;
  bool continuing = false;  // the last row waits for the text of the next option
  for (const OptionDoc& option : options) {
    if (!continuing) rows.emplace_back();
    rows.back().options.push_back(option);
    rows.back().text = option.help;
    // An empty help keeps the row open for the next option, whose text then replaces this one's: a
    // with no help followed by b gives one row {a, b} with b's text.
    continuing = option.help.empty();
  }
  return rows;
}

std::string OptionNames(const OptionDoc& option) {
  const std::string longName = "--" + option.longName;
  return option.shortName ? std::string("-") + option.shortName + ", " + longName : longName;
}

CliFailure UsageFailure(const std::string& message) { return CliFailure{ExitCode::Usage, message}; }

std::optional<CliFailure> ScanArguments(const std::vector<std::string>& args, const std::vector<OptionEntry>& entries,
                                        std::vector<std::string>& positionals) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-", an empty argument and anything after "--" are operands.
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
      positionals.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionEntry* entry = EntryNamed(arg, entries);
    if (!entry) return UsageFailure("Unknown option \"" + arg + "\". See quorvel-cli --help.");

    const bool isLong = arg[1] == '-';
    const auto equals = arg.find('=');
    const bool joined = isLong ? equals != std::string::npos : arg.size() > 2;
    std::string value;
    if (!entry->doc.TakesValue()) {
      if (joined) return UsageFailure("Option \"--" + entry->doc.longName + "\" takes no value.");
    } else if (joined) {
      value = arg.substr(isLong ? equals + 1 : 2);
    } else if (i + 1 < args.size()) {
      // A detached value is always the next argument, even when it starts with '-'.
      value = args[++i];
    } else {
      return UsageFailure("Option \"" + arg + "\" needs a value.");
    }
    const std::string why = entry->handle(value);
    if (!why.empty()) return UsageFailure(why);
  }
  return std::nullopt;
}

}  // namespace quorvel
