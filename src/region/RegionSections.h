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

// Whether `file` has a line that opens `section` (IsSectionLine).
bool HasSection(std::string_view file, std::string_view section);

// The names of the sections of `file` in the order they first appear, each
// as first written; a later one of the same name in other letters is the
// same section.
std::vector<std::string> SectionNames(std::string_view file);

// A line that opens a section.
struct SectionHeading {
  int line = 0;  // 1-based
  std::string text;
};

// Every line of `file` that opens `section` (IsSectionLine), in file order.
std::vector<SectionHeading> SectionHeadings(std::string_view file, std::string_view section);

// `file` made to hold `section` once, as every player reads it: its first
// heading spelled as asked (its line end kept) and each later section of that
// name commented out as ReplaceRegionSections does. Every other byte is kept.
std::string OneSectionAsAsked(std::string_view file, std::string_view section);

// Whether `file` can be a region file, 8-bit text: no NUL byte and no
// UTF-16 byte order mark. Lines added to a UTF-16 file would be unreadable.
bool IsEightBitText(std::string_view file);

// Why sections cannot be merged into `file` (as the user knows it, quoted
// or described) when it is not 8-bit text.
std::string NotEightBitTextMessage(const std::string& file);

// FormatRegionFile of the first section, then each further one after an
// empty line. `sections` must not be empty.
std::string FormatRegionSections(const std::vector<NamedPolygons>& sections);

// `oldFile` with each of `sections` written into it; what a merge rewrites,
// and nothing else:
// - the first line that opens the section (found as a merge finds it:
//   letter case of ASCII letters ignored) becomes "[" + name + "]" as given;
// - the section's first NumPoints or PointList line (key in any letter case)
//   becomes the new NumPoints and PointList lines, and its further ones go;
//   a section without either gets them right after its heading;
// - each later section of the same name is kept with ";" before each of its
//   lines that is not empty or a comment already, so that a reader that
//   takes the last one reads the new polygons too;
// - sections the old file lacks are added at its end after an empty line.
// A section's lines run to the next line that begins with "[". Every other
// byte is kept, comments, other keys and line ends included; rewritten
// lines end in CR LF.
std::string ReplaceRegionSections(std::string_view oldFile, const std::vector<NamedPolygons>& sections);

}  // namespace quorvel
