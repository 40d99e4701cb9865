#pragma once
// What each command accepts, written once: the parser reads it, and
// `--help`, the manual page and the bash completion are written from it.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/ExitCode.h"

namespace quorvel {

// An option's value: how the help shows it, and what completing it offers.
struct OptionValue {
  std::string shown;                  // "FILE", "transparent|solid"; empty: the option is a flag
  std::vector<std::string> offered;   // the words completion offers
  bool files = false;                 // completion offers file names instead
};

// A value completion offers nothing for.
OptionValue Placeholder(std::string shown);
// A value naming a file.
OptionValue FileName(std::string shown);
// A value for which completion offers `words`.
OptionValue Suggesting(std::string shown, std::vector<std::string> words);

// Keywords an option takes, each naming a choice, in the order the help lists them.
template <typename Choice>
using Keywords = std::vector<std::pair<std::string, Choice>>;

// One of `keywords`: shown as "a|b|c", each offered.
template <typename Choice>
OptionValue OneOf(const Keywords<Choice>& keywords) {
  OptionValue value;
  for (const auto& keyword : keywords) {
    value.shown += (value.shown.empty() ? "" : "|") + keyword.first;
    value.offered.push_back(keyword.first);
  }
  return value;
}

// "a, b or c"
std::string ChoiceList(const std::vector<std::string>& words);

// Sets `choice` to the meaning of `text` among `keywords`; an empty text
// means it was one, anything else says which there are.
template <typename Choice>
std::string ParseKeyword(const std::string& option, const std::string& text, const Keywords<Choice>& keywords,
                         Choice& choice) {
  std::vector<std::string> names;
  for (const auto& [name, meaning] : keywords) {
    if (text == name) {
      choice = meaning;
      return {};
    }
    names.push_back(name);
  }
  return option + " takes " + ChoiceList(names) + ", not \"" + text + "\".";
}

struct OptionDoc {
  std::string longName;  // without the leading "--"
  char shortName = 0;    // 0: none
  OptionValue value;
  // As the help breaks its lines. Empty: the next option's text speaks for
  // this one too, and the help names both on one row without their values.
  std::string help;

  bool TakesValue() const { return !value.shown.empty(); }
};

// An empty text means the value was accepted; anything else says why not.
using ValueHandler = std::function<std::string(const std::string&)>;

struct OptionEntry {
  OptionDoc doc;
  ValueHandler handle;
};

// A command as its help presents it.
struct CommandDoc {
  std::string name;
  std::string operands;     // "IMAGE", "PATH..."
  std::string description;  // the help's text after "NAME: ", up to the options
  std::vector<OptionDoc> options;
  std::string notes;        // the help's text after the options
};

std::vector<OptionDoc> DocsOf(const std::vector<OptionEntry>& entries);

// "quorvel-cli trace IMAGE [options]"
std::string UsageLine(const CommandDoc& command);

// One row of a command's options as the help lists them: one option, or
// several that share a text.
struct OptionRow {
  std::vector<OptionDoc> options;
  std::string text;
};
std::vector<OptionRow> OptionRows(const std::vector<OptionDoc>& options);

// "--section", "-o, --output"
std::string OptionNames(const OptionDoc& option);

// Walks the arguments once, handing each option to its entry and the rest
// to `positionals`: "--name value", "--name=value", "-x value", "-xvalue";
// "--" ends the options. Returns the first failure, or nothing.
std::optional<CliFailure> ScanArguments(const std::vector<std::string>& args, const std::vector<OptionEntry>& entries,
                                        std::vector<std::string>& positionals);

CliFailure UsageFailure(const std::string& message);

}  // namespace quorvel
