/*
 * Starts the command-line program with the given arguments, optionally sending its standard output
 * to a file and running a hook in the child, then waits up to 60 seconds and gathers its exit code
 * and outputs.
 */
#include "support/CliRunner.h"

#include <QProcess>
#include <fstream>

namespace quorvel::test {

std::string CliPath() { return QUORVEL_CLI; }

CliRun RunCli(const std::vector<std::string>& args, const CliOptions& options) {
  QStringList arguments;
  for (const auto& arg : args) arguments << QString::fromStdString(arg);
  QProcess process;
  if (!options.standardOutputFile.empty()) {
    process.setStandardOutputFile(QString::fromStdString(options.standardOutputFile));
  }
  if (options.inChild) process.setChildProcessModifier(options.inChild);
  process.start(QString::fromStdString(CliPath()), arguments);
  // Closing standard input lets a program that reads it see end of input instead of waiting.
  process.closeWriteChannel();
  CliRun run;
  // On a timeout or crash the run keeps exit code -1 and empty outputs.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

std::string TestData(const std::string& relative) { return std::string(QUORVEL_TEST_DATA) + "/" + relative; }

}  // namespace quorvel::test
