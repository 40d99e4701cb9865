// quorvel-cli-pages TEMPLATE OUTPUT: fills the manual page's or the bash
// completion's template (chosen by its tokens) from quorvel-cli's option
// table, so that the build installs what the parser reads.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "BuildInfo.h"
#include "cli/Arguments.h"
#include "cli/PageFields.h"

namespace {

using quorvel::PageFields;

// `text` with each field's token replaced; false when a token is missing.
bool Fill(std::string& text, const PageFields& fields) {
  for (const auto& [token, value] : fields) {
    const auto at = text.find(token);
    if (at == std::string::npos) return false;
    text.replace(at, token.size(), value);
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: quorvel-cli-pages TEMPLATE OUTPUT\n";
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  if (!in) {
    std::cerr << "quorvel-cli-pages: cannot read " << argv[1] << "\n";
    return 1;
  }
  const auto commands = quorvel::CommandDocs();
  const bool manual = text.find("@SYNOPSIS@") != std::string::npos;
  const PageFields fields = manual ? quorvel::ManualPageFields(commands) : quorvel::CompletionFields(commands);
  if (!Fill(text, fields) || (manual && !Fill(text, {{"@PROJECT_VERSION@", quorvel::kVersion}}))) {
    std::cerr << "quorvel-cli-pages: " << argv[1] << " lacks a token to fill\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  if (!out.flush()) {
    std::cerr << "quorvel-cli-pages: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
