// quorvel-cli: traces a skin picture into a region file, checks a region
// file against a picture, shapes a whole skin, or converts a region file to
// rectangles, without a window.

#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/HelpText.h"

namespace {

int Finish(const quorvel::CommandResult& result) {
  if (const auto* failure = std::get_if<quorvel::CliFailure>(&result)) {
    std::cerr << "quorvel-cli: " << failure->message << "\n";
    return static_cast<int>(failure->code);
  }
  return static_cast<int>(std::get<quorvel::ExitCode>(result));
}

}  // namespace

int main(int argc, char* argv[]) {
  // Raw bytes of the arguments, before Qt sees them: file names stay as given.
  const std::vector<std::string> args(argv + 1, argv + argc);
  QCoreApplication application(argc, argv);  // image format plugins

  const quorvel::ParsedCommand command = quorvel::ParseArguments(args);
  if (std::holds_alternative<quorvel::HelpRequest>(command)) {
    std::cout << quorvel::HelpText();
    return 0;
  }
  if (std::holds_alternative<quorvel::VersionRequest>(command)) {
    std::cout << "quorvel-cli " << quorvel::kVersion << "\n";
    return 0;
  }
  if (const auto* failure = std::get_if<quorvel::CliFailure>(&command)) return Finish(*failure);
  if (const auto* trace = std::get_if<quorvel::TraceOptions>(&command)) {
    return Finish(quorvel::RunTraceCommand(*trace, std::cout, std::cerr));
  }
  if (const auto* skin = std::get_if<quorvel::SkinOptions>(&command)) {
    return Finish(quorvel::RunSkinCommand(*skin, std::cout, std::cerr));
  }
  if (const auto* convert = std::get_if<quorvel::ConvertOptions>(&command)) {
    return Finish(quorvel::RunConvertCommand(*convert, std::cout, std::cerr));
  }
  return Finish(quorvel::RunCheckCommand(std::get<quorvel::CheckOptions>(command), std::cout, std::cerr));
}
