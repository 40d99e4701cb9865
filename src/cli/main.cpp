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

using namespace quorvel;

int Finish(ExitCode code) { return static_cast<int>(code); }

int Finish(const CliFailure& failure) {
  std::cerr << "quorvel-cli: " << failure.message << "\n";
  return static_cast<int>(failure.code);
}

int Finish(const CommandResult& result) {
  return std::visit([](const auto& outcome) { return Finish(outcome); }, result);
}

// One overload per kind of parsed command: a command left out does not compile.
struct RunCommand {
  int operator()(const HelpRequest& request) const {
    std::cout << HelpText(request);
    return 0;
  }
  int operator()(const VersionRequest&) const {
    std::cout << "quorvel-cli " << kVersion << "\n";
    return 0;
  }
  int operator()(const TraceOptions& options) const { return Finish(RunTraceCommand(options, std::cout, std::cerr)); }
  int operator()(const CheckOptions& options) const { return Finish(RunCheckCommand(options, std::cout, std::cerr)); }
  int operator()(const SkinOptions& options) const { return Finish(RunSkinCommand(options, std::cout, std::cerr)); }
  int operator()(const ConvertOptions& options) const {
    return Finish(RunConvertCommand(options, std::cout, std::cerr));
  }
  int operator()(const CliFailure& failure) const { return Finish(failure); }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Raw bytes of the arguments, before Qt sees them: file names stay as given.
  const std::vector<std::string> args(argv + 1, argv + argc);
  QCoreApplication application(argc, argv);  // image format plugins
  return std::visit(RunCommand{}, ParseArguments(args));
}
