#pragma once
// Region files this program never wrote, to append to: one table, run
// through the safe save and through quorvel-cli, each with a check of its
// own (MergeFault tells whether every old line survived).

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::test {

struct HostileRegionFile {
  const char* name;
  std::string bytes;
};

inline void PrintTo(const HostileRegionFile& row, std::ostream* os) { *os << row.name; }

// Every byte of a literal, NUL bytes included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

inline const std::vector<HostileRegionFile>& HostileRegionFiles() {
  static const std::vector<HostileRegionFile> rows = [] {
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 151 + 7) % 256);
    return std::vector<HostileRegionFile>{
        {"Empty", ""},
        {"BinaryGarbage", binary},
        {"PictureHeaderAndASection", Bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe[Normal]\x80")},
        {"OneHugeLine", "[Normal]\r\nNumPoints=3\r\nPointList=" + std::string(8 << 20, '7') + "\r\n"},
        {"OneHugeLineOfCommas", "[Normal]\r\nNumPoints=3\r\n" + std::string(4 << 20, ',') + "\r\n"},
        {"NoLineEnds", "[Normal]NumPoints=3PointList=1,2,3,4,5,6"},
        {"SectionAndCountWithoutLineEnds", "[Normal]NumPoints=1"},
        {"LastLineWithoutEnd", "[Normal]\r\nNumPoints=3\r\nPointList=1,2,3,4,5,6"},
        {"CrOnlyLineEnds", ";skin\r[Normal]\rNumPoints=3\rPointList=1,2,3,4,5,6\r[Equalizer]\r"},
        {"CrOnlyLineEndsOneSection", "[Normal]\rNumPoints=3\rPointList=1,1,4,1,4,4\r"},
        {"LfOnlyLineEnds", "[normal]\nNumPoints=3\nPointList=1,2,3,4,5,6\n"},
        {"SectionLineLast", ";skin\r\n[Normal]\r\n"},
        {"CapitalSectionLineLastWithoutEnd", ";x\r\n[NORMAL]"},
        {"SectionLineWithOneLineAfter", "[Normal]\r\nNumPoints=3\r\n"},
        {"NulBytes", Bytes("[Normal]\r\nNum\0Points=3\r\nPoint\0List=1,2\0,3\r\n\0\0\0")},
        {"NulBytesStartingLines", Bytes("[Normal]\r\n\0NumPoints=3\r\nPointList=\0\r\n")},
        {"OnlyLineEnds", "\r\n\n\r\r\r\n"},
    };
  }();
  return rows;
}

inline std::string HostileRegionFileName(const ::testing::TestParamInfo<HostileRegionFile>& info) {
  return info.param.name;
}

}  // namespace quorvel::test
