#pragma once
// An independent account of what a merge must leave: the merge header, then
// every old line in order (only the two lines after the first matching
// section line extended), or every old line followed by a complete new
// section when there is nothing to extend. Shared by the hostile-input tests
// and the merge fuzzer.

#include <string>
#include <string_view>
#include <vector>

#include "region/RegionFormat.h"

namespace quorvel::test {

// An empty text when `merged` is what merging `outlines` into `section` of
// `oldFile` must give; otherwise what is wrong. `section` holds no CR or LF.
inline std::string MergeFault(std::string_view oldFile, std::string_view merged, const std::vector<Outline>& outlines,
                              std::string_view section) {
  const std::string newFile = FormatRegionFile(outlines, section);
  const std::vector<std::string_view> newLines = SplitLines(newFile);  // header, header, "", [section], counts, points
  const std::string_view counts = newLines[4].substr(std::string_view("NumPoints=").size());
  const std::string_view points = newLines[5].substr(std::string_view("PointList=").size());

  if (merged.size() < 2 || merged.substr(merged.size() - 2) != "\r\n") return "the file does not end in CR LF";
  const std::vector<std::string_view> oldLines = SplitLines(oldFile);
  const std::vector<std::string_view> lines = SplitLines(merged);
  if (lines.size() < oldLines.size() + 3) return "lines were lost";
  if (lines[0] != ";This file was modified by Quorvel by Pellwick." || lines[1] != newLines[1] || !lines[2].empty()) {
    return "the merge header is wrong";
  }

  std::size_t match = oldLines.size();
  for (std::size_t i = 0; i < oldLines.size() && match == oldLines.size(); ++i) {
    if (AsciiLower(oldLines[i]) == AsciiLower("[" + std::string(section) + "]")) match = i;
  }
  const bool extends = match + 2 < oldLines.size();
  for (std::size_t i = 0; i < oldLines.size(); ++i) {
    std::string expected(oldLines[i]);
    if (extends && i == match + 1) expected.append(",").append(counts);
    if (extends && i == match + 2) expected.append(",").append(points);
    if (lines[3 + i] != expected) return "old line " + std::to_string(i + 1) + " was not kept";
  }
  const std::vector<std::string_view> tail(lines.begin() + 3 + static_cast<std::ptrdiff_t>(oldLines.size()),
                                           lines.end());
  const std::vector<std::string_view> expectedTail =
      extends ? std::vector<std::string_view>{} : std::vector<std::string_view>(newLines.begin() + 2, newLines.end());
  if (tail != expectedTail) return extends ? "lines were added after the old ones" : "the new section is wrong";
  return {};
}

}  // namespace quorvel::test
