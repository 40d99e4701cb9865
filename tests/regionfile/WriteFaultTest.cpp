// Faults while the region file is written: whatever fails, the file on disk
// is the one that was there before, and no temporary file is left behind.

#include <gtest/gtest.h>

#include <filesystem>

#include "regionfile/RegionFormat.h"
#include "regionfile/RegionSave.h"
#include "regionfile/SafeFile.h"
#include "support/PermissionBits.h"
#include "support/ScratchMount.h"
#include "support/TempFolder.h"

namespace quorvel {
namespace {

using test::PermissionBitsEnforced;
using test::ReadBytes;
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
  EXPECT_EQ(error->reason, "Another program created the file meanwhile; it was left as it is");
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  EXPECT_EQ(folder.Listing(), "dangling.txt region.txt ");
}

TEST_F(WriteFault, NewFileIsCreatedWhenNothingIsThere) {
  ASSERT_FALSE(SaveRegionFile(target, RegionSaveMode::NewFile, kOutlines, "Normal"));
  EXPECT_EQ(ReadBytes(target), FormatRegionFile(kOutlines, "Normal"));
}

TEST(WriteFaultOnDisk, FullDiskKeepsTheOldFile) {
  ScratchMount disk(64 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  const std::string target = disk.Path("region.txt");
  WriteBytes(target, kOldBytes);
  const Outline huge(20000, Coord{12345, 12345});  // some 240 KB of coordinates

  const auto error = SaveRegionFile(target, RegionSaveMode::Merge, {huge}, "Normal");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->reason, "No space left on device");
  EXPECT_EQ(ReadBytes(target), kOldBytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.Path("")), {}), 1);
}

TEST(WriteFaultOnDisk, ReadOnlyFolderKeepsTheOldFile) {
  ScratchMount disk(64 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  const std::string target = disk.Path("region.txt");
  WriteBytes(target, kOldBytes);
  ASSERT_TRUE(disk.MakeReadOnly());

  for (RegionSaveMode mode : {RegionSaveMode::Merge, RegionSaveMode::WholeFile}) {
    const auto error = SaveRegionFile(target, mode, kOutlines, "Normal");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "Read-only file system");
    EXPECT_EQ(ReadBytes(target), kOldBytes);
  }
}

// The same through permission bits, which hold for root too once its
// override is taken away.
TEST_F(WriteFault, FolderWithoutWritePermissionKeepsTheOldFile) {
  WriteBytes(target, kOldBytes);
  ASSERT_EQ(::chmod(folder.Root().c_str(), 0555), 0);
  std::optional<FileError> error;
  {
    PermissionBitsEnforced enforced;
    if (!enforced.Enforced()) GTEST_SKIP() << "cannot give up the superuser's override of permission bits";
    error = SaveRegionFile(target, RegionSaveMode::Merge, kOutlines, "Normal");
  }
  ASSERT_TRUE(error);
  EXPECT_EQ(error->reason, "Permission denied");
  EXPECT_EQ(ReadBytes(target), kOldBytes);
  EXPECT_EQ(folder.Listing(), "region.txt ");
}

}  // namespace
}  // namespace quorvel
