#pragma once
// Region files of several sections at once, as a skin has one per window
// state: a new file of them, or an old file with some of its sections
// traced again and every other byte left as it was.

#include <string>
#include <string_view>
#include <vector>

#include "tracer/PolygonList.h"

namespace quorvel {

struct NamedPolygons {
  std::string section;
  PolygonList polygons;
};

// FormatRegionFile of the first section, then each further one after an
// empty line. `sections` must not be empty.
std::string FormatRegionSections(const std::vector<NamedPolygons>& sections);

// `oldFile` with each of `sections` in place of its old block, found as a
// merge finds a section (letter case of ASCII letters ignored). A block is
// its section line and the lines after it up to the next line that begins
// with "[", less the empty and comment lines that end that run: those
// belong to what follows and stay. A later block of the same name is
// dropped, so that a reader that takes the last one sees the new polygons
// too. Sections the old file lacks are added at its end after an empty
// line. Every other byte is kept, line ends included.
std::string ReplaceRegionSections(std::string_view oldFile, const std::vector<NamedPolygons>& sections);

}  // namespace quorvel
