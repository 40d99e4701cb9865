#pragma once
// Runs the quorvel-cli program and collects what it printed.

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace quorvel {

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

CliRun RunCli(const std::vector<std::string>& args);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// A fixture under tests/data.
std::string TestData(const std::string& relative);

// A fresh folder for one test's files, removed afterwards.
class Scratch {
 public:
  std::string Path(const std::string& name) const { return dir_.Path(name); }

 private:
  test::TempFolder dir_;
};

}  // namespace quorvel
