// quorvel-cli on hostile input and under write faults: every outcome is an
// exit code and a message, never a crash, and an existing region file is
// either merged with every old line kept or left byte for byte as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "region/RegionSections.h"
#include "support/CliRunner.h"
#include "support/HostileFiles.h"
#include "support/HostileRegionFiles.h"
#include "support/MergeCheck.h"
#include "support/PermissionBits.h"
#include "support/ScratchMount.h"

namespace quorvel {
namespace {

using test::CliRun;
using test::FileExists;
using test::HostilePicture;
using test::MergeFault;
using test::ReadBytes;
using test::RunCli;
using test::TempFolder;
using test::TestData;
using test::WriteBytes;

class HostilePictures : public ::testing::TestWithParam<HostilePicture> {};

// A refused picture exits with the loader's reason; one that loads has a
// single outline, lying outside the picture, so nothing is added or written.
TEST_P(HostilePictures, ExitWithTheLoadersReasonOrTrace) {
  TempFolder scratch;
  const std::string output = scratch.Path("region.txt");
  const CliRun run = RunCli({"trace", GetParam().place(scratch), "-o", output});
  const bool refused = !GetParam().reason.empty();
  EXPECT_EQ(run.exitCode, refused ? 2 : 5) << run.err;
  EXPECT_NE(run.err.find(refused ? GetParam().reason : "1 outlines found, 0 added"), std::string::npos) << run.err;
  EXPECT_FALSE(FileExists(output));
}

INSTANTIATE_TEST_SUITE_P(Trace, HostilePictures, ::testing::ValuesIn(test::HostilePictures()),
                         test::HostilePictureName);

// Runs quorvel-cli as a user that permission bits hold, even when the tests
// run as root. Returns nothing when that cannot be arranged.
std::optional<CliRun> RunCliObeyingPermissions(const std::vector<std::string>& args) {
  constexpr int kCannotDrop = 99;
  test::CliOptions options;
  options.inChild = [] {
    if (!test::EnforcePermissionBitsAcrossExec()) ::_exit(kCannotDrop);
  };
  CliRun run = RunCli(args, options);
  if (run.exitCode == kCannotDrop) return std::nullopt;
  return run;
}

TEST(HostileCli, PictureWithoutReadPermission) {
  TempFolder scratch;
  const auto run = RunCliObeyingPermissions({"trace", test::UnreadablePicture(scratch), "--list"});
  if (!run) GTEST_SKIP() << "cannot give up the superuser's override of permission bits";
  EXPECT_EQ(run->exitCode, 2) << run->err;
  EXPECT_NE(run->err.find(test::kUnreadableReason), std::string::npos) << run->err;
}

class HostileRegionFiles : public ::testing::TestWithParam<test::HostileRegionFile> {};

// The block's rim is merged into whatever the old file holds, once made to
// hold the section as asked (a heading in other letters written as asked).
TEST_P(HostileRegionFiles, AppendKeepsEveryOldLine) {
  TempFolder scratch;
  const std::string output = scratch.Path("region.txt");
  WriteBytes(output, GetParam().bytes);
  const CliRun run = RunCli({"trace", TestData("trace/block.bmp"), "-o", output, "--append"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Outline block = {{2, 2}, {6, 2}, {6, 4}, {5, 5}, {3, 5}, {2, 4}};
  EXPECT_EQ(MergeFault(OneSectionAsAsked(GetParam().bytes, "Normal"), ReadBytes(output), {block}, "Normal"), "");
}

INSTANTIATE_TEST_SUITE_P(OldFiles, HostileRegionFiles, ::testing::ValuesIn(test::HostileRegionFiles()),
                         test::HostileRegionFileName);

TEST(HostileCli, SectionNameWithALineBreakIsRefused) {
  TempFolder scratch;
  const std::string output = scratch.Path("region.txt");
  for (const char* section : {"Normal\r\n[Equalizer]", "Normal\nx", "Normal\r"}) {
    const CliRun run = RunCli({"trace", TestData("trace/block.bmp"), "-o", output, "--section", section});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("--section cannot hold a line break."), std::string::npos) << run.err;
    EXPECT_FALSE(FileExists(output));
  }
}

// Standard output that cannot take the file: the disk full device.
TEST(HostileCli, FullStandardOutputIsReported) {
  test::CliOptions options;
  options.standardOutputFile = "/dev/full";
  const CliRun run = RunCli({"trace", TestData("trace/block.bmp"), "-o", "-"}, options);
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("Could not write the region file to standard output."), std::string::npos) << run.err;
}

// A write fault reaches the user; the faults themselves are the safe
// save's to test.
TEST(HostileCli, FullDiskLeavesTheOldFile) {
  test::ScratchMount disk(8 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  const std::string output = disk.Path("region.txt");
  const std::string old = "[Normal]\r\nNumPoints=\r\nPointList=" + std::string(5000, '1') + "\r\n";
  WriteBytes(output, old);
  const CliRun run = RunCli({"trace", TestData("trace/block.bmp"), "-o", output, "--append"});
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_NE(run.err.find("No space left on device. Nothing was changed."), std::string::npos) << run.err;
  EXPECT_EQ(ReadBytes(output), old);
}

}  // namespace
}  // namespace quorvel
