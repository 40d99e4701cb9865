#pragma once
// Reading the polygons of one section back from a region file.
//
// The section is found as a merge finds it: the first line whose lower case
// equals "[" + name + "]" in lower case (ASCII letters only), nothing
// trimmed. Its lines run to the next line that begins with "["; comment
// lines (";") and empty lines are passed over, and keys other than
// NumPoints and PointList are ignored. Keys are matched without regard to
// letter case. Lines end at CR LF, a lone CR or a lone LF.
//
// Values are whole decimal numbers separated by ",", with optional spaces
// around them; empty values at the end of a line (a merge of no polygons
// leaves a trailing ",") are ignored, empty values elsewhere are errors.

#include <cstddef>
#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "tracer/Outline.h"

namespace quorvel {

// Longer lines are refused rather than held in memory: 16 MiB is well over a
// million vertices.
constexpr std::size_t kMaxRegionLineLength = std::size_t{16} << 20;

struct RegionSection {
  int sectionLine = 0;  // 1-based line number of the "[name]" line
  std::vector<Outline> polygons;
};

// Why the file could not be read, beginning with "line N: " where a line is
// to blame.
struct RegionReadError {
  std::string message;
};

using RegionReadResult = std::variant<RegionSection, RegionReadError>;

RegionReadResult ReadRegionSection(std::istream& in, const std::string& section,
                                   std::size_t maxLineLength = kMaxRegionLineLength);

}  // namespace quorvel
