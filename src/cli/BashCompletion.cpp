/*
 * Builds the replacement texts for the placeholders of a bash completion script from the command
 * docs: the top-level words, one case arm per command adding its option spellings, and case arms
 * that complete option values. Each placeholder key is paired with its generated text.
 */
#include <algorithm>

#include "cli/PageFields.h"

namespace quorvel {

namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  // Single spaces go between words, none before the first; an empty list gives an empty string.
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// "-o", "--output"
std::vector<std::string> Spellings(const OptionDoc& option) {
  std::vector<std::string> spellings;
  if (option.shortName) spellings.push_back(std::string("-") + option.shortName);
  spellings.push_back("--" + option.longName);
  return spellings;
}

// What completing the option's value does, as shell commands.
std::string ValueAction(const OptionValue& value) {
  if (value.files) return "_filedir\n";
  // An option with neither file completion nor offered words gets no action, so its arm just
  // returns without suggesting anything.
  if (value.offered.empty()) return "";
  return "COMPREPLY=($(compgen -W '" + Joined(value.offered) + "' -- \"$cur\"))\n";
}

std::string CommandOptions(const std::vector<CommandDoc>& commands) {
  std::string arms;
  for (const CommandDoc& command : commands) {
    std::vector<std::string> words;
    for (const OptionDoc& option : command.options) {
      for (const std::string& spelling : Spellings(option)) words.push_back(spelling);
    }
    arms += "        " + command.name + ") options+=' " + Joined(words) + "' ;;\n";
  }
  return arms;
}

// One arm per action, matching "COMMAND OPTION" for every option it completes.
std::string OptionValues(const std::vector<CommandDoc>& commands) {
  // A vector rather than a map keeps actions in first-seen order; options with the same action
  // text share one arm, for example every file-taking option under _filedir.
  std::vector<std::pair<std::string, std::vector<std::string>>> patternsByAction;
  for (const CommandDoc& command : commands) {
    for (const OptionDoc& option : command.options) {
      if (!option.TakesValue()) continue;
      const std::string action = ValueAction(option.value);
      auto arm = std::find_if(patternsByAction.begin(), patternsByAction.end(),
                              [&action](const auto& each) { return each.first == action; });
      // Inserting at the end appends the new action and returns an iterator to it, so the
      // spellings below land in the new arm.
      if (arm == patternsByAction.end()) arm = patternsByAction.insert(arm, {action, {}});
      for (const std::string& spelling : Spellings(option)) arm->second.push_back("'" + command.name + " " + spelling + "'");
    }
  }
  std::string arms;
  for (const auto& [action, patterns] : patternsByAction) {
    std::string pattern;
    for (const std::string& each : patterns) pattern += (pattern.empty() ? "" : " | ") + each;
    arms += "        " + pattern + ")\n";
    if (!action.empty()) arms += "            " + action;
    arms += "            return\n            ;;\n";
  }
  return arms;
}

}  // namespace

PageFields CompletionFields(const std::vector<CommandDoc>& commands) {
  std::vector<std::string> words;
  for (const CommandDoc& command : commands) words.push_back(command.name);
  words.insert(words.end(), {"--help", "--version"});
  // The two arm keys include their trailing newline, so the placeholder's line break is replaced
  // too; each generated arm ends with its own newline.
  return {{"@COMMANDS@", Joined(words)},
          {"@COMMAND_OPTIONS@\n", CommandOptions(commands)},
          {"@OPTION_VALUES@\n", OptionValues(commands)}};
}

}  // namespace quorvel
