/*
 * Builds and edits region text that holds several named sections. Files are split into lines with
 * their ends kept. A section's block runs from its heading to the next line starting with "[". The
 * first matching block is rewritten in place, later blocks of the same name are turned into
 * comments, and sections the file lacks are appended. Output is built by appending to a single
 * string in file order, so every byte not rewritten keeps its place and its line end.
 */
#include "region/RegionSections.h"

#include <cassert>
#include <cstddef>

#include "region/RegionFormat.h"

namespace quorvel {

namespace {

// Any line starting with "[" ends a block, even one that names no section being traced.
bool OpensSection(std::string_view line) { return !line.empty() && line.front() == '['; }
// These lines get no ";" when a block is commented out, so empty lines stay empty and comments are
// not doubled.
bool IsPassedOver(std::string_view line) { return line.empty() || line.front() == ';'; }

// The index into `sections` of the section that `line` opens, or -1.
int TracedSectionOf(std::string_view line, const std::vector<NamedPolygons>& sections) {
  if (!OpensSection(line)) return -1;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // The lowest matching index wins, so a later entry that matches the same heading is never
    // written into this block.
    if (IsSectionLine(line, sections[i].section)) return static_cast<int>(i);
  }
  return -1;
}

// Whether `line` is a NumPoints or PointList line, key in any letter case,
// spaces around it ignored: a line a reader takes the polygons from.
bool IsPolygonKeyLine(std::string_view line) {
  // A line without "=" is never a key line. A commented key such as "; NumPoints=3" trims to the
  // key "; NumPoints", which does not match, so it is kept.
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  std::string_view key = line.substr(0, equals);
  while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.remove_prefix(1);
  while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
  const std::string lower = AsciiLower(key);
  return lower == "numpoints" || lower == "pointlist";
}

// One past the last line of the block that begins at line `first`.
std::size_t BlockEnd(const std::vector<TextLine>& lines, std::size_t first) {
  // Starts after the heading, because the heading itself begins with "[" and would end the block
  // at once.
  std::size_t end = first + 1;
  while (end < lines.size() && !OpensSection(lines[end].text)) ++end;
  return end;
}

// The block's heading spelled as asked, its first polygon key line replaced
// by the new NumPoints and PointList lines (placed after the heading when it
// has none) and its other key lines left out; every other line kept.
void RewriteBlock(const std::vector<TextLine>& lines, std::size_t first, std::size_t end,
                  const NamedPolygons& section, std::string& bytes) {
  const std::string formatted = FormatSection(section.polygons, section.section);
  const std::vector<TextLine> fresh = SplitLinesWithEnds(formatted);  // heading, NumPoints, PointList
  // Indexing fresh[1] and fresh[2] relies on FormatSection giving at least three lines: the
  // heading, then the NumPoints and PointList lines.
  const std::string keys = std::string(fresh[1].whole) + std::string(fresh[2].whole);
  // The old heading line is dropped entirely, so its spelling and line end give way to the
  // formatted ones.
  bytes += fresh[0].whole;
  bool hasKeys = false;
  // This first pass only decides where the keys go. With no key line in the block, they follow the
  // heading directly.
  for (std::size_t i = first + 1; i < end; ++i) hasKeys = hasKeys || IsPolygonKeyLine(lines[i].text);
  if (!hasKeys) bytes += keys;
  bool keysWritten = false;
  for (std::size_t i = first + 1; i < end; ++i) {
    if (!IsPolygonKeyLine(lines[i].text)) {
      bytes += lines[i].whole;
    } else if (!keysWritten) {
      bytes += keys;
      keysWritten = true;
    }
  }
}

// The block kept, but as comments, so that no reader takes its polygons.
void CommentOutBlock(const std::vector<TextLine>& lines, std::size_t first, std::size_t end, std::string& bytes) {
  for (std::size_t i = first; i < end; ++i) {
    // The heading gets a ";" too, so it no longer starts with "[" and readers pass over the whole
    // block.
    if (!IsPassedOver(lines[i].text)) bytes += ';';
    bytes += lines[i].whole;
  }
}

}  // namespace

bool HasSection(std::string_view file, std::string_view section) {
  for (const std::string_view line : SplitLines(file)) {
    if (IsSectionLine(line, section)) return true;
  }
  return false;
}

std::vector<std::string> SectionNames(std::string_view file) {
  std::vector<std::string> names;
  for (const std::string_view line : SplitLines(file)) {
    // This test is looser than IsSectionLine: any untrimmed line of the form "[x...]" counts. "
    // [a]" is skipped because of the leading space.
    if (line.size() < 3 || line.front() != '[' || line.back() != ']') continue;  // "[]" names nothing
    const std::string_view name = line.substr(1, line.size() - 2);
    bool known = false;
    // "[Main]" followed later by "[MAIN]" yields the single name "Main", as first written.
    for (const std::string& seen : names) known = known || AsciiLower(seen) == AsciiLower(name);
    if (!known) names.emplace_back(name);
  }
  return names;
}

std::vector<SectionHeading> SectionHeadings(std::string_view file, std::string_view section) {
  std::vector<SectionHeading> headings;
  const std::vector<std::string_view> lines = SplitLines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // i + 1 gives the 1-based line number that SectionHeading holds.
    if (IsSectionLine(lines[i], section)) headings.push_back({static_cast<int>(i + 1), std::string(lines[i])});
  }
  return headings;
}

std::string OneSectionAsAsked(std::string_view file, std::string_view section) {
  const std::vector<TextLine> lines = SplitLinesWithEnds(file);
  std::string bytes;
  bool found = false;
  for (std::size_t i = 0; i < lines.size();) {
    if (!IsSectionLine(lines[i].text, section)) {
      // Lines outside the asked section, including the body of its first block, are copied byte
      // for byte.
      bytes += lines[i++].whole;
    } else if (found) {
      const std::size_t end = BlockEnd(lines, i);
      CommentOutBlock(lines, i, end, bytes);
      i = end;
    } else {
      found = true;
      // The part of the whole line past its text is the line end. For example, "[MAIN]\r\n" asked
      // as "Main" becomes "[Main]\r\n".
      bytes += "[" + std::string(section) + "]" + std::string(lines[i].whole.substr(lines[i].text.size()));
      ++i;
    }
  }
  return bytes;
}

bool IsEightBitText(std::string_view file) {
  // UTF-16 text of plain ASCII carries NUL bytes, so the NUL test catches it even without a byte
  // order mark.
  const bool utf16Mark = file.size() >= 2 && ((file[0] == '\xFF' && file[1] == '\xFE') ||
                                               (file[0] == '\xFE' && file[1] == '\xFF'));
  return !utf16Mark && file.find('\0') == std::string_view::npos;
}

std::string NotEightBitTextMessage(const std::string& file) {
  return file +
         " is not 8-bit text (it holds NUL bytes or is UTF-16), so no player could read sections merged into it. "
         "Nothing was written.";
}

std::string FormatRegionSections(const std::vector<NamedPolygons>& sections) {
  // The assert is checked only in debug builds. In a release build, front() on an empty vector is
  // undefined.
  assert(!sections.empty());
  std::string bytes = FormatRegionFile(sections.front().polygons, sections.front().section);
  for (std::size_t i = 1; i < sections.size(); ++i) {
    bytes += "\r\n" + FormatSection(sections[i].polygons, sections[i].section);
  }
  return bytes;
}

std::string ReplaceRegionSections(std::string_view oldFile, const std::vector<NamedPolygons>& sections) {
  const std::vector<TextLine> lines = SplitLinesWithEnds(oldFile);
  // Each entry is set once its first block is rewritten. Any later block for that section is
  // commented out, and any section still unset is appended afterwards.
  std::vector<bool> written(sections.size(), false);
  std::string bytes;
  for (std::size_t i = 0; i < lines.size();) {
    const int traced = TracedSectionOf(lines[i].text, sections);
    if (traced < 0) {
      bytes += lines[i++].whole;
      continue;
    }
    const auto index = static_cast<std::size_t>(traced);
    const std::size_t end = BlockEnd(lines, i);
    if (written[index]) {
      CommentOutBlock(lines, i, end, bytes);
    } else {
      RewriteBlock(lines, i, end, sections[index], bytes);
      written[index] = true;
    }
    i = end;
  }
  for (std::size_t s = 0; s < sections.size(); ++s) {
    if (written[s]) continue;
    // If the old file ends mid-line, a line end is added first so the "\r\n" below leaves an empty
    // line. For example, "x" becomes "x\r\n\r\n[Name]...".
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    bytes += "\r\n" + FormatSection(sections[s].polygons, sections[s].section);
  }
  return bytes;
}

}  // namespace quorvel
