// Faults while the region file is written: whatever fails, the file on disk
// is the one that was there before, and no temporary file is left behind.
// The front ends each show one such fault reaching the user.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include "region/RegionFormat.h"
#include "disk/RegionSave.h"
#include "disk/SafeFile.h"
#include "support/FileSizeLimit.h"
#include "support/PermissionBits.h"
#include "support/ScratchMount.h"
#include "support/TempFolder.h"

namespace quorvel {
namespace {

using test::FileSizeLimit;
using test::Listing;
using test::PermissionBitsEnforced;
using test::ReadBytes;
using test::RunningAsRoot;
using test::ScratchMount;
using test::TempFolder;
using test::WriteBytes;

const std::string kOldBytes = ";skin\r\n[Normal]\r\nNumPoints=3\r\nPointList=1,1,5,1,5,5\r\n";
const std::vector<Outline> kOutlines = {{{1, 1}, {9, 1}, {9, 9}, {1, 9}}};

class WriteFault : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::string target = folder.Path("region.txt");
};

// Another program rewrote the file after it was read for the merge.
TEST_F(WriteFault, FileChangedSinceTheReadIsLeftAlone) {
  const std::string theirs = ";theirs\r\n";
  WriteBytes(target, theirs);
  const auto error = WriteFileSafely(target, MergeRegionFile(kOldBytes, kOutlines, "Normal"),
                                     {ExpectedTarget::Kind::Unchanged, kOldBytes});
  ASSERT_TRUE(error);
  EXPECT_EQ(error->reason, "Another program changed the file meanwhile; it was left as it is");
  EXPECT_EQ(ReadBytes(target), theirs);
  EXPECT_EQ(folder.Listing(), "region.txt ");
}

TEST_F(WriteFault, FileRemovedSinceTheReadIsNotRecreated) {
  const auto error = WriteFileSafely(target, "new\r\n", {ExpectedTarget::Kind::Unchanged, kOldBytes});
  ASSERT_TRUE(error);
  EXPECT_EQ(folder.Listing(), "");
}

TEST_F(WriteFault, UnchangedFileIsMerged) {
  WriteBytes(target, kOldBytes);
  ASSERT_FALSE(SaveRegionFile(target, RegionSaveMode::Merge, kOutlines, "Normal"));
  EXPECT_EQ(ReadBytes(target), MergeRegionFile(kOldBytes, kOutlines, "Normal"));
}

// A file appeared where a new one was to be created: before the write
// started, or (a link to nowhere standing in for it) just before the rename.
TEST_F(WriteFault, NewFileDoesNotReplaceOneThatAppeared) {
  WriteBytes(target, kOldBytes);
  auto error = SaveRegionFile(target, RegionSaveMode::NewFile, kOutlines, "Normal");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->reason, "Another program created the file meanwhile; it was left as it is");
  EXPECT_EQ(ReadBytes(target), kOldBytes);

  const std::string dangling = folder.Path("dangling.txt");
  std::filesystem::create_symlink(folder.Path("nowhere"), dangling);
  error = SaveRegionFile(dangling, RegionSaveMode::NewFile, kOutlines, "Normal");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->reason, "It is a symbolic link to \"" + folder.Path("nowhere") +
                               "\", where there is no file; it was left as it is");
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  EXPECT_EQ(folder.Listing(), "dangling.txt region.txt ");
}

TEST_F(WriteFault, NewFileIsCreatedWhenNothingIsThere) {
  ASSERT_FALSE(SaveRegionFile(target, RegionSaveMode::NewFile, kOutlines, "Normal"));
  EXPECT_EQ(ReadBytes(target), FormatRegionFile(kOutlines, "Normal"));
}

// A fault that every write next to the old file runs into. Arm puts it in
// force once the old file is there; what it returns lifts it again, and
// nothing means it cannot be arranged here.
using Lift = std::shared_ptr<void>;

Lift LiftWith(std::function<void()> undo) {
  return Lift(nullptr, [undo = std::move(undo)](void*) { undo(); });
}

struct FaultCase {
  const char* name;
  bool ownFileSystem;  // on a small file system of its own, which needs root to mount
  std::function<std::optional<Lift>(ScratchMount* disk, const std::string& folder, const std::string& target)> arm;
  const char* reason;
};

void PrintTo(const FaultCase& row, std::ostream* os) { *os << row.name; }

// Permission bits on `path` that hold for root too.
std::optional<Lift> WithoutWritePermission(const std::string& path, mode_t mode, mode_t restored) {
  auto enforced = std::make_shared<PermissionBitsEnforced>();
  if (!enforced->Enforced()) return std::nullopt;
  ::chmod(path.c_str(), mode);
  return LiftWith([enforced, path, restored] { ::chmod(path.c_str(), restored); });
}

const FaultCase kFaults[] = {
    {"FileSizeLimit", false,
     [](ScratchMount*, const std::string&, const std::string&) -> std::optional<Lift> {
       return std::make_shared<FileSizeLimit>(4096);
     },
     "File too large"},
    {"FullDisk", true,
     [](ScratchMount*, const std::string&, const std::string&) -> std::optional<Lift> {
       return LiftWith([] {});  // the new file does not fit
     },
     "No space left on device"},
    {"ReadOnlyFileSystem", true,
     [](ScratchMount* disk, const std::string&, const std::string&) -> std::optional<Lift> {
       if (!disk->MakeReadOnly()) return std::nullopt;
       return LiftWith([] {});
     },
     "Read-only file system"},
    {"FolderWithoutWritePermission", false,
     [](ScratchMount*, const std::string& folder, const std::string&) {
       return WithoutWritePermission(folder, 0555, 0755);
     },
     "Permission denied"},
    // The file's own bits are checked with access(), which lets a real root
    // through whatever its effective rights.
    {"FileWithoutWritePermission", false,
     [](ScratchMount*, const std::string&, const std::string& target) -> std::optional<Lift> {
       if (RunningAsRoot()) return std::nullopt;
       ::chmod(target.c_str(), 0444);
       return LiftWith([] {});
     },
     "Permission denied"},
};

// Every way of saving, each with more than a full disk or the size limit takes.
const Outline kHuge(20000, Coord{12345, 12345});  // some 240 KB of coordinates
const std::pair<const char*, std::function<std::optional<FileError>(const std::string&)>> kSaves[] = {
    {"WriteFileSafely", [](const std::string& target) { return WriteFileSafely(target, FormatRegionFile({kHuge}, "Normal")); }},
    {"Merge", [](const std::string& target) { return SaveRegionFile(target, RegionSaveMode::Merge, {kHuge}, "Normal"); }},
    {"WholeFile",
     [](const std::string& target) { return SaveRegionFile(target, RegionSaveMode::WholeFile, {kHuge}, "Normal"); }},
};

class OldFileSurvives : public ::testing::TestWithParam<FaultCase> {};

TEST_P(OldFileSurvives, EveryWayOfSaving) {
  for (const auto& [saveName, save] : kSaves) {
    SCOPED_TRACE(saveName);
    std::optional<ScratchMount> disk;
    std::optional<TempFolder> temp;
    std::string folder;
    if (GetParam().ownFileSystem) {
      disk.emplace(64 * 1024);
      if (!disk->Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
      folder = disk->Path("");
    } else {
      temp.emplace();
      folder = temp->Root().string();
    }
    const std::string target = folder + "/region.txt";
    WriteBytes(target, kOldBytes);

    std::optional<FileError> error;
    {
      const std::optional<Lift> fault = GetParam().arm(disk ? &*disk : nullptr, folder, target);
      if (!fault) GTEST_SKIP() << "cannot arrange the fault for this user";
      error = save(target);
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, GetParam().reason);
    EXPECT_EQ(ReadBytes(target), kOldBytes);
    EXPECT_EQ(Listing(folder), "region.txt ");
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, OldFileSurvives, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
