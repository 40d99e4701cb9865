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
//
// What players are known to read differently is read as described here and
// reported as a warning: a section or key name in other letters than asked
// for, the section given again further on, polygons of fewer than three
// vertices, and NumPoints that does not add up to the vertices in PointList
// (the polygons are then read as far as PointList holds all their vertices).

#include <cstddef>
#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "tracer/PolygonList.h"

namespace quorvel {

// Longer lines are refused rather than held in memory: 16 MiB is well over a
// million vertices.
constexpr std::size_t kMaxRegionLineLength = std::size_t{16} << 20;

// Something a player may read otherwise than the section was read here.
struct RegionWarning {
  int line = 0;  // 1-based
  std::string message;  // without the line number
};

struct RegionSection {
  int sectionLine = 0;  // 1-based line number of the "[name]" line
  PolygonList polygons;
  std::vector<RegionWarning> warnings;  // in the order of their lines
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
