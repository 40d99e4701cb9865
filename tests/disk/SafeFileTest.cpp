/*
 * These tests exercise the file helpers behind region saves: existence checks, byte-exact reads,
 * WriteFileSafely's replacement of a file, and SaveRegionFile's merge and whole-file modes built
 * on them. Each test works in the fixture's fresh TempFolder. After a write, the folder's listing
 * must hold only the target, so any temporary left beside it fails the test. Writes through links
 * and onto folders, missing folders and devices are checked for the errors they give and for what
 * they leave behind.
 */
#include "disk/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "region/RegionFormat.h"
#include "disk/RegionSave.h"
#include "support/TempFolder.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Keeps the permission, setuid, setgid and sticky bits, dropping the file type. stat follows
// links.
mode_t PermissionsOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

class SafeFile : public ::testing::Test {
 protected:
  TempFolder folder;
  // folder is declared first, so it exists before target uses its Path.
  const std::string target = folder.Path("region.txt");
  const std::string oldBytes = ";old\r\n[Normal]\r\nNumPoints=1\r\nPointList=1,2\r\n";
};

// A link to an ordinary file counts as one, while folders, missing paths and device files do not.
TEST_F(SafeFile, ExistenceCountsOrdinaryFilesHiddenOrNot) {
  WriteBytes(folder.Path("plain.txt"), "x");
  WriteBytes(folder.Path(".hidden"), "x");
  std::filesystem::create_directory(folder.Path("sub.txt"));
  std::filesystem::create_symlink(folder.Path("plain.txt"), folder.Path("link.txt"));

  EXPECT_TRUE(IsExistingFile(folder.Path("plain.txt")));
  EXPECT_TRUE(IsExistingFile(folder.Path(".hidden")));
  EXPECT_TRUE(IsExistingFile(folder.Path("link.txt")));
  EXPECT_FALSE(IsExistingFile(folder.Path("sub.txt")));
  EXPECT_FALSE(IsExistingFile(folder.Path("missing.txt")));
  EXPECT_FALSE(IsExistingFile("/dev/null"));
}

TEST_F(SafeFile, ReadsEveryByte) {
  // The explicit length 8 keeps the NUL, which a plain literal would cut off. The bytes include a
  // lone CR and 0xFF.
  const std::string bytes("a\0b\r\rc\xff\n", 8);
  WriteBytes(target, bytes);
  const auto read = ReadFileBytes(target);
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_EQ(std::get<std::string>(read), bytes);
}

TEST_F(SafeFile, ReadingAMissingFileNamesFileAndReason) {
  const auto read = ReadFileBytes(folder.Path("missing.txt"));
  ASSERT_TRUE(std::holds_alternative<FileError>(read));
  EXPECT_EQ(std::get<FileError>(read).Message(),
            "Could not read \"" + folder.Path("missing.txt") + "\": No such file or directory");
}

TEST_F(SafeFile, CreatesANewFileWithUmaskPermissions) {
  // With umask 022, a new file's 0666 becomes 0644. The mask is restored before any assertion, so
  // a failure cannot leave it changed.
  const mode_t mask = ::umask(022);
  const auto error = WriteFileSafely(target, "new\r\n");
  ::umask(mask);
  ASSERT_FALSE(error) << error->Message();
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  EXPECT_EQ(PermissionsOf(target), 0644u);
  EXPECT_EQ(folder.Listing(), "region.txt ");
}

TEST_F(SafeFile, RewriteKeepsPermissionsAndLeavesNothingBehind) {
  WriteBytes(target, oldBytes);
  // An unusual mode like 0604 shows that the rewrite keeps the old file's permissions rather than
  // applying the umask.
  ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
  const auto error = WriteFileSafely(target, "new\r\n");
  ASSERT_FALSE(error) << error->Message();
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  EXPECT_EQ(PermissionsOf(target), 0604u);
  EXPECT_EQ(folder.Listing(), "region.txt ");
}

TEST_F(SafeFile, SymbolicLinkStaysAndItsFileIsReplaced) {
  WriteBytes(folder.Path("real.txt"), oldBytes);
  std::filesystem::create_symlink("real.txt", target);
  // The write goes through the link: real.txt gets the new bytes, and the link itself stays a
  // link.
  ASSERT_FALSE(WriteFileSafely(target, "new\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(target));
  EXPECT_EQ(ReadBytes(folder.Path("real.txt")), "new\r\n");
}

TEST_F(SafeFile, FolderAsTargetFailsCleanly) {
  std::filesystem::create_directory(target);
  const auto error = WriteFileSafely(target, "new\r\n");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Message(), "Could not write \"" + target + "\": Is a directory");
  // The folder stays empty and nothing is left beside it.
  EXPECT_TRUE(std::filesystem::is_empty(target));
  EXPECT_EQ(folder.Listing(), "region.txt ");
}

TEST_F(SafeFile, MissingFolderFailsCleanly) {
  const auto error = WriteFileSafely(folder.Path("no/region.txt"), "new\r\n");
  ASSERT_TRUE(error);
  // reason holds the system's error text alone, without the path.
  EXPECT_EQ(error->reason, "No such file or directory");
}

// Writing through a link to a device must neither write to it nor put
// anything into the device's folder.
TEST_F(SafeFile, DeviceBehindALinkIsRefused) {
  // /dev/full is a character device behind a link, which must be refused before any write.
  std::filesystem::create_symlink("/dev/full", target);
  const auto error = WriteFileSafely(target, "new\r\n");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Message(), "Could not write \"" + target + "\": Not an ordinary file");
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  // rfind(prefix, 0) == 0 tests for a name beginning with .full., and no such entry may appear in
  // /dev.
  for (const auto& entry : std::filesystem::directory_iterator("/dev")) {
    EXPECT_NE(entry.path().filename().string().rfind(".full.", 0), 0u) << entry.path();
  }
}

TEST_F(SafeFile, SaveMergesIntoTheFileOnDisk) {
  WriteBytes(target, oldBytes);
  const std::vector<Outline> outlines = {{{1, 1}, {5, 1}, {5, 5}}};
  // The section is named in lower case. The saved bytes must equal MergeRegionFile's result on the
  // same input, so the save adds only the disk work.
  ASSERT_FALSE(SaveRegionFile(target, RegionSaveMode::Merge, outlines, "normal"));
  EXPECT_EQ(ReadBytes(target), MergeRegionFile(oldBytes, outlines, "normal"));
}

TEST_F(SafeFile, SaveAsWholeFileDropsEveryOtherSection) {
  WriteBytes(target, "[Normal]\r\nNumPoints=1\r\nPointList=1,2\r\n[WindowShade]\r\nNumPoints=1\r\nPointList=3,4\r\n"
                     "[Equalizer]\r\nNumPoints=1\r\nPointList=5,6\r\n");
  const std::vector<Outline> outlines = {{{1, 1}, {5, 1}, {5, 5}}};
  ASSERT_FALSE(SaveRegionFile(target, RegionSaveMode::WholeFile, outlines, "WindowShade"));
  // WholeFile output is exactly FormatRegionFile's, with the old Normal and Equalizer sections
  // gone.
  EXPECT_EQ(ReadBytes(target), FormatRegionFile(outlines, "WindowShade"));
}

TEST_F(SafeFile, MergeIntoAMissingFileReportsTheRead) {
  // Merging into a missing file fails at the read step and creates nothing.
  const auto error = SaveRegionFile(target, RegionSaveMode::Merge, {}, "Normal");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->action, "read");
  EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
}  // namespace quorvel
