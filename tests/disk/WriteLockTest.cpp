// Writers of one file in several processes: they take turns under the write
// lock, none loses another's update, and what a killed writer left behind is
// cleared by the next one. Also what a rewrite keeps of the old file (owner
// and group) and where it goes through a link to no file yet.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <variant>

#include "disk/RegionSave.h"
#include "disk/SafeFile.h"
#include "disk/WriteLock.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

const std::vector<Outline> kOutlines = {{{1, 1}, {9, 1}, {9, 9}, {1, 9}}};

// Runs `body` in a child process; its result is the child's exit code.
pid_t InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  return pid;
}

int ExitCodeOf(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class WriteLockTest : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::string target = folder.Path("region.txt");
};

// Each of two processes merges its own sections into one file as fast as it
// can; every merge succeeds and every section is there at the end.
TEST_F(WriteLockTest, RacingMergesLoseNoSection) {
  constexpr int kRounds = 100;
  WriteBytes(target, ";shared\r\n");
  const auto merger = [this](char writer) {
    return InChild([this, writer] {
      int failures = 0;
      for (int round = 0; round < kRounds; ++round) {
        const std::string section = writer + std::to_string(round);
        failures += SaveRegionFile(target, RegionSaveMode::Merge, kOutlines, section).has_value();
      }
      return failures == 0 ? 0 : 1;
    });
  };
  const pid_t first = merger('A');
  const pid_t second = merger('B');
  EXPECT_EQ(ExitCodeOf(first), 0) << "a merge was refused";
  EXPECT_EQ(ExitCodeOf(second), 0) << "a merge was refused";

  const std::string merged = ReadBytes(target);
  int missing = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (const char writer : {'A', 'B'}) {
      missing += merged.find("[" + (writer + std::to_string(round)) + "]\r\n") == std::string::npos;
    }
  }
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(folder.Listing(), "region.txt ") << "the lock file goes with the last writer";
}

// While this process holds the lock, another process's write waits for it
// and then goes through.
TEST_F(WriteLockTest, SecondWriterWaitsForTheFirst) {
  WriteBytes(target, "old\r\n");
  std::optional<std::variant<WriteLock, FileError>> held = WriteLock::Acquire(target);
  ASSERT_TRUE(std::holds_alternative<WriteLock>(*held));
  QProcess writer;
  writer.start(QString::fromStdString(test::CliPath()),
               {"trace", QString::fromStdString(test::TestData("trace/block.bmp")), "-o",
                QString::fromStdString(target), "--replace"});
  ASSERT_TRUE(writer.waitForStarted());
  EXPECT_FALSE(writer.waitForFinished(500)) << "finished while the lock was held";
  EXPECT_EQ(ReadBytes(target), "old\r\n");
  held.reset();
  ASSERT_TRUE(writer.waitForFinished(10000));
  EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
  EXPECT_NE(ReadBytes(target), "old\r\n");
}

// A pipe left where the lock file goes, as a hostile skin folder may hold:
// refused at once, not opened and waited on.
TEST_F(WriteLockTest, PipeWhereTheLockGoesIsRefused) {
  const std::string lockPath = folder.Path(".region.txt.lock");
  ASSERT_EQ(::mkfifo(lockPath.c_str(), 0644), 0);
  const auto error = WriteFileSafely(target, "new\r\n");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->reason, "\"" + lockPath + "\", where its lock goes, is not an ordinary file");
  EXPECT_FALSE(std::filesystem::exists(target));
}

// A writer killed part way leaves its temporary file (and the lock file);
// the next write by a later process removes both, and leaves alone a
// temporary file of another name and one newer than itself.
TEST_F(WriteLockTest, NextWriterClearsWhatAKilledOneLeft) {
  WriteBytes(target, "old\r\n");
  const pid_t stuck = InChild([this] {
    WriteFileSafely(target, [](const ByteSink& sink) {
      sink("half");
      ::pause();  // killed here, with the temporary file open
    });
    return 0;
  });
  const auto leftovers = [this] {
    int temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
      temporaries += entry.path().extension() == ".tmp";
    }
    return temporaries;
  };
  for (int wait = 0; wait < 500 && leftovers() == 0; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(leftovers(), 1);
  ::kill(stuck, SIGKILL);
  ::waitpid(stuck, nullptr, 0);
  WriteBytes(folder.Path(".region.txt.notes.tmp"), "theirs");
  const std::string future = folder.Path(".region.txt.1-1.tmp");
  WriteBytes(future, "newer than the next writer");
  const auto later = std::filesystem::file_time_type::clock::now() + std::chrono::hours(1);
  std::filesystem::last_write_time(future, later);
  ASSERT_EQ(ReadBytes(target), "old\r\n");

  const test::CliRun run = test::RunCli({"trace", test::TestData("trace/block.bmp"), "-o", target, "--replace"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(folder.Listing(), ".region.txt.1-1.tmp .region.txt.notes.tmp region.txt ");
}

TEST_F(WriteLockTest, RewriteKeepsOwnerAndGroupWhereItMay) {
  if (!test::RunningAsRoot()) GTEST_SKIP() << "only the superuser may give a file to another user";
  WriteBytes(target, "theirs\r\n");
  ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_FALSE(SaveRegionFile(target, RegionSaveMode::Merge, kOutlines, "Normal"));
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A link to a file not there yet: the file is created where it leads.
TEST_F(WriteLockTest, DanglingLinkGetsItsFileCreated) {
  std::filesystem::create_symlink("real.txt", target);
  const auto error = WriteFileSafely(target, "new\r\n");
  ASSERT_FALSE(error) << error->Message();
  EXPECT_TRUE(std::filesystem::is_symlink(target));
  EXPECT_EQ(ReadBytes(folder.Path("real.txt")), "new\r\n");
}

}  // namespace
}  // namespace quorvel
