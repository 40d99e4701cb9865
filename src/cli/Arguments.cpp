/*
 * Dispatches the command line to one command's parser by its first argument, answering help and
 * version before any command parses, and builds the unknown-command message from the same command
 * table.
 */
#include "cli/Arguments.h"

#include "cli/CommandArguments.h"

namespace quorvel {

namespace {

struct Command {
  CommandDoc (*doc)();
  ParsedCommand (*parse)(const std::vector<std::string>& args);
};

// The order here is the order CommandDocs returns and so the order the help lists commands in.
const Command kCommands[] = {
    {TraceCommandDoc, ParseTraceArguments},
    {CheckCommandDoc, ParseCheckArguments},
    {SkinCommandDoc, ParseSkinArguments},
    {ConvertCommandDoc, ParseConvertArguments},
};

const Command* CommandNamed(const std::string& name) {
  for (const Command& command : kCommands) {
    if (command.doc().name == name) return &command;
  }
  return nullptr;
}

// Help flags after "--" are operands, so scanning stops there; for example "trace -- -h" does not
// ask for help.
bool AsksForHelp(const std::vector<std::string>& args) {
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") return true;
    if (arg == "--") return false;
  }
  return false;
}

}  // namespace

std::vector<CommandDoc> CommandDocs() {
  std::vector<CommandDoc> docs;
  for (const Command& command : kCommands) docs.push_back(command.doc());
  return docs;
}

ParsedCommand ParseArguments(const std::vector<std::string>& args) {
  if (args.empty()) {
    return UsageFailure(
        "Tell what to do: quorvel-cli trace IMAGE, quorvel-cli check REGIONFILE IMAGE, or quorvel-cli skin PATH. "
        "See --help.");
  }
  const std::string& name = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (name == "--help" || name == "-h" || name == "help") return HelpRequest{};
  if (name == "--version") return VersionRequest{};
  const Command* command = CommandNamed(name);
  // A help flag anywhere wins over any parse error; for an unknown command it falls back to the
  // general help.
  if (AsksForHelp(rest)) return command ? HelpRequest{name} : HelpRequest{};
  if (command) return command->parse(rest);
  std::vector<std::string> names;
  for (const CommandDoc& doc : CommandDocs()) names.push_back(doc.name);
  return UsageFailure("Unknown command \"" + name + "\": use " + ChoiceList(names) + ". See quorvel-cli --help.");
}

}  // namespace quorvel
