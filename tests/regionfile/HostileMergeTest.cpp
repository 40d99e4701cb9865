// Appending to region files that this program never wrote: whatever the
// old file holds, every old line survives the merge.

#include <gtest/gtest.h>

#include "regionfile/RegionSave.h"
#include "support/MergeCheck.h"
#include "support/TempFolder.h"

namespace quorvel {
namespace {

using test::MergeFault;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// One old file to merge into, with the name gtest prints for it; the lambda at the instantiation
// also uses that name as the test's suffix, so each name must be distinct and made only of
// letters, digits and underscores.
struct HostileFile {
  const char* name;
  std::string bytes;
};

// Lets a failing case be printed by its name instead of its bytes, which for OneHugeLine run to 8
// MiB.
void PrintTo(const HostileFile& row, std::ostream* os) { *os << row.name; }

// Every byte of a literal, NUL bytes included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  // N counts the literal's closing NUL, so N - 1 keeps every byte before it; building the string
  // from a plain const char* would stop at the first embedded NUL and lose most of the NulBytes
  // case.
  return std::string(literal, N - 1);
}

std::string Binary() {
  std::string bytes;
  // 151 is odd, so i * 151 mod 256 takes each byte value once in every 256 steps, and 4096 bytes
  // hold each value 16 times, NUL, CR and LF among them; i = 0 gives 7 and i = 1 gives 158.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 151 + 7) % 256);
  return bytes;
}

const std::vector<Outline> kOutlines = {{{1, 1}, {9, 1}, {9, 9}, {1, 9}}, {{20, 3}, {24, 8}, {16, 8}}};

class HostileMerge : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileMerge, KeepsEveryOldLine) {
  TempFolder folder;
  const std::string path = folder.Path("region.txt");
  WriteBytes(path, GetParam().bytes);

  // Merge appends the outlines to whatever the file holds; MergeFault returns an empty string only
  // when it finds nothing wrong between the old bytes and the merged ones.
  const auto error = SaveRegionFile(path, RegionSaveMode::Merge, kOutlines, "Normal");
  ASSERT_FALSE(error) << error->Message();
  EXPECT_EQ(MergeFault(GetParam().bytes, ReadBytes(path), kOutlines, "Normal"), "");
  // Listing ends each name with a space, so this says region.txt is the only entry left and no
  // temporary file remains.
  EXPECT_EQ(folder.Listing(), "region.txt ");
}

INSTANTIATE_TEST_SUITE_P(
    OldFiles, HostileMerge,
    ::testing::Values(
        HostileFile{"Empty", ""},
        HostileFile{"BinaryGarbage", Binary()},
        HostileFile{"OneHugeLine", "[Normal]\r\nNumPoints=3\r\nPointList=" + std::string(8 << 20, '7') + "\r\n"},
        HostileFile{"NoLineEnds", "[Normal]NumPoints=3PointList=1,2,3,4,5,6"},
        HostileFile{"LastLineWithoutEnd", "[Normal]\r\nNumPoints=3\r\nPointList=1,2,3,4,5,6"},
        HostileFile{"CrOnlyLineEnds", ";skin\r[Normal]\rNumPoints=3\rPointList=1,2,3,4,5,6\r[Equalizer]\r"},
        HostileFile{"LfOnlyLineEnds", "[normal]\nNumPoints=3\nPointList=1,2,3,4,5,6\n"},
        HostileFile{"SectionLineLast", ";skin\r\n[Normal]\r\n"},
        HostileFile{"SectionLineWithOneLineAfter", "[Normal]\r\nNumPoints=3\r\n"},
        HostileFile{"NulBytes", Bytes("[Normal]\r\nNum\0Points=3\r\nPoint\0List=1,2\0,3\r\n\0\0\0")},
        HostileFile{"OnlyLineEnds", "\r\n\n\r\r\r\n"}),
    [](const ::testing::TestParamInfo<HostileFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
