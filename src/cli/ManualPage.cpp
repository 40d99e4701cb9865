/*
 * Renders the command table in roff for the manual page's @SYNOPSIS@ and @OPTIONS@ fields: one
 * usage block per command, then one .TP entry per option row, headed by RowHead and filled with
 * the row's help made one sentence. Roff escapes every piece and sets option names in bold.
 */
#include <algorithm>
#include <cctype>
#include <regex>

#include "cli/PageFields.h"

namespace quorvel {

namespace {

// Plain text as roff shows it: backslashes and hyphens escaped, option
// names in bold.
std::string Roff(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\') escaped += "\\e";
    else if (c == '-') escaped += "\\-";
    else escaped += c;
  }
  // Runs on the escaped text, so a name is one or more \- pairs after the start, a space or "(",
  // then a lowercase letter: "--no-fill" becomes \fB\-\-no\-fill\fR.
  static const std::regex kOptionName(R"((^|[ (])((\\-)+[a-z][a-z\\-]*))");
  return std::regex_replace(escaped, kOptionName, "$1\\fB$2\\fR");
}

// A value as the help shows it: keywords in bold, placeholders in italics.
std::string RoffValue(const std::string& shown) {
  std::string value;
  std::size_t start = 0;
  while (start <= shown.size()) {
    const auto bar = std::min(shown.find('|', start), shown.size());
    const std::string alternative = shown.substr(start, bar - start);
    // An alternative holding an uppercase letter, such as "FILE", is a placeholder set in italics,
    // the rest are keywords in bold; the "<=" above also takes the part after the last |.
    const bool placeholder = std::any_of(alternative.begin(), alternative.end(), [](unsigned char c) {
      return std::isupper(c);
    });
    value += (start == 0 ? "" : "|") + std::string(placeholder ? "\\fI" : "\\fB") + Roff(alternative) + "\\fR";
    start = bar + 1;
  }
  return value;
}

std::string RowHead(const OptionRow& row) {
  std::string head;
  for (const OptionDoc& option : row.options) {
    head += (head.empty() ? "" : ", ") + Roff(OptionNames(option));
    // Options that share a row are named without their values.
    if (row.options.size() == 1 && option.TakesValue()) head += " " + RoffValue(option.value.shown);
  }
  return head;
}

// The help's lines as one sentence.
std::string Sentence(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}

std::string Synopsis(const std::vector<CommandDoc>& commands) {
  std::string roff;
  for (const CommandDoc& command : commands) {
    // The \& keeps the .I line's argument non-empty when a command has no operands.
    roff += ".B quorvel\\-cli " + command.name + "\n.I " + command.operands + "\\&\n.RI [ options ]\n.br\n";
  }
  return roff;
}

std::string Options(const std::vector<CommandDoc>& commands) {
  std::string roff;
  for (const CommandDoc& command : commands) {
    roff += ".SS " + command.name + "\n";
    for (const OptionRow& row : OptionRows(command.options)) {
      roff += ".TP\n" + RowHead(row) + "\n" + Roff(Sentence(row.text)) + "\n";
    }
  }
  return roff;
}

}  // namespace

PageFields ManualPageFields(const std::vector<CommandDoc>& commands) {
  return {{"@SYNOPSIS@\n", Synopsis(commands)}, {"@OPTIONS@\n", Options(commands)}};
}

}  // namespace quorvel
