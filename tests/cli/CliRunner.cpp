/*
 * Test helpers that drive the built command-line program and reach fixtures. RunCli starts the
 * program at the compile-time path QUORVEL_CLI and gathers its exit code and both output streams.
 * TestData joins a relative name onto QUORVEL_TEST_DATA. ReadBytes and WriteBytes use binary
 * streams, so CRLF region text passes through unchanged.
 */
#include "CliRunner.h"

#include <QProcess>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quorvel {

CliRun RunCli(const std::vector<std::string>& args) {
  QStringList arguments;
  for (const auto& arg : args) arguments << QString::fromStdString(arg);
  QProcess process;
  process.start(QStringLiteral(QUORVEL_CLI), arguments);
  process.closeWriteChannel();
  CliRun run;
  // A run that passes the 60-second wait or ends abnormally returns the default CliRun: exit code
  // -1 and empty output, so tests expecting 0 or 4 fail.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

std::string TestData(const std::string& relative) { return std::string(QUORVEL_TEST_DATA) + "/" + relative; }

}  // namespace quorvel
