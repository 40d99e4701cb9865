/*
 * Writes named polygon sections as region file text, either as a new file or spliced into an old
 * file's text. ReplaceRegionSections walks the old lines, copying each one until a section line
 * matches a given name. It then emits that section's new text once and skips the old block. Names
 * never met are appended at the end.
 */
#include "regionfile/RegionSections.h"

#include <cassert>
#include <cstddef>

#include "regionfile/RegionFormat.h"

namespace quorvel {

namespace {

bool OpensSection(std::string_view line) { return !line.empty() && line.front() == '['; }
bool IsPassedOver(std::string_view line) { return line.empty() || line.front() == ';'; }

// The index into `sections` of the section that `line` opens, or -1.
int TracedSectionOf(std::string_view line, const std::vector<NamedPolygons>& sections) {
  if (!OpensSection(line)) return -1;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (IsSectionLine(line, sections[i].section)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::string FormatRegionSections(const std::vector<NamedPolygons>& sections) {
  // Precondition: the first section supplies the file's opening through FormatRegionFile.
  assert(!sections.empty());
  std::string bytes = FormatRegionFile(sections.front().polygons, sections.front().section);
  for (std::size_t i = 1; i < sections.size(); ++i) {
    bytes += "\r\n" + FormatSection(sections[i].polygons, sections[i].section);
  }
  return bytes;
}

std::string ReplaceRegionSections(std::string_view oldFile, const std::vector<NamedPolygons>& sections) {
  const std::vector<TextLine> lines = SplitLinesWithEnds(oldFile);
  std::vector<bool> written(sections.size(), false);
  std::string bytes;
  for (std::size_t i = 0; i < lines.size();) {
    const int traced = TracedSectionOf(lines[i].text, sections);
    if (traced < 0) {
      bytes += lines[i++].whole;
      continue;
    }
    // A later block with the same name writes nothing here, but its lines are still skipped below.
    if (!written[static_cast<std::size_t>(traced)]) {
      bytes += FormatSection(sections[static_cast<std::size_t>(traced)].polygons,
                             sections[static_cast<std::size_t>(traced)].section);
      written[static_cast<std::size_t>(traced)] = true;
    }
    // `end` scans to the next section line, then backs off over trailing empty and comment lines,
    // never below i + 1. For "[A]", "x=1", "", ";n", "[B]" it stops at 4 and backs to 2, so "" and
    // ";n" are copied as they are.
    std::size_t end = i + 1;
    while (end < lines.size() && !OpensSection(lines[end].text)) ++end;
    while (end > i + 1 && IsPassedOver(lines[end - 1].text)) --end;
    i = end;
  }
  for (std::size_t s = 0; s < sections.size(); ++s) {
    if (written[s]) continue;
    // If the old file's last line has no line end, one is added first, so the new section is
    // preceded by a real empty line.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    bytes += "\r\n" + FormatSection(sections[s].polygons, sections[s].section);
  }
  return bytes;
}

}  // namespace quorvel
