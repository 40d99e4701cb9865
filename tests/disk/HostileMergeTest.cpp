// Appending to region files that this program never wrote: whatever the
// old file holds, every old line survives the merge.

#include <gtest/gtest.h>

#include "disk/RegionSave.h"
#include "support/HostileRegionFiles.h"
#include "support/MergeCheck.h"
#include "support/TempFolder.h"

namespace quorvel {
namespace {

using test::MergeFault;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

const std::vector<Outline> kOutlines = {{{1, 1}, {9, 1}, {9, 9}, {1, 9}}, {{20, 3}, {24, 8}, {16, 8}}};

class HostileMerge : public ::testing::TestWithParam<test::HostileRegionFile> {};

TEST_P(HostileMerge, KeepsEveryOldLine) {
  TempFolder folder;
  const std::string path = folder.Path("region.txt");
  WriteBytes(path, GetParam().bytes);

  const auto error = SaveRegionFile(path, RegionSaveMode::Merge, kOutlines, "Normal");
  ASSERT_FALSE(error) << error->Message();
  EXPECT_EQ(MergeFault(GetParam().bytes, ReadBytes(path), kOutlines, "Normal"), "");
  EXPECT_EQ(folder.Listing(), "region.txt ");
}

INSTANTIATE_TEST_SUITE_P(OldFiles, HostileMerge, ::testing::ValuesIn(test::HostileRegionFiles()),
                         test::HostileRegionFileName);

}  // namespace
}  // namespace quorvel
