#pragma once
// Runs the quorvel-cli program and collects what it printed.

#include <functional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace quorvel::test {

struct CliRun {
  int exitCode = -1;  // -1: it did not finish, or it crashed
  std::string out;
  std::string err;
};

// How to start the program; the defaults collect both outputs.
struct CliOptions {
  // Standard output goes to this file instead of into CliRun::out.
  std::string standardOutputFile;
  // Runs in the child just before the program starts.
  std::function<void()> inChild;
};

// Where the quorvel-cli program is, for a test that starts it itself.
std::string CliPath();

CliRun RunCli(const std::vector<std::string>& args, const CliOptions& options = {});

bool FileExists(const std::string& path);

// A fixture under tests/data.
std::string TestData(const std::string& relative);

}  // namespace quorvel::test
