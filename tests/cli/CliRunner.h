#pragma once
// Runs the quorvel-cli program and collects what it printed.

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace quorvel::test {

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

CliRun RunCli(const std::vector<std::string>& args);

bool FileExists(const std::string& path);

// A fixture under tests/data.
std::string TestData(const std::string& relative);

}  // namespace quorvel::test
