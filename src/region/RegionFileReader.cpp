/*
 * Reads one section of a region file from a stream, one line at a time. LineReader hands out lines
 * with their 1-based numbers. ReadRegionSection finds the section and keeps its NumPoints and
 * PointList lines, and BuildPolygons parses both and cuts the coordinates into polygons. Input
 * that players read differently becomes a warning, and the warnings are sorted by line at the end.
 * Input that cannot be parsed ends the read with a RegionReadError. The scan runs to the end of
 * the stream, so a repeated section header is noticed and an overlong line anywhere stops the
 * read.
 */
#include "region/RegionFileReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "region/RegionFormat.h"

namespace quorvel {

namespace {

// Splits a stream into lines at CR LF, lone CR and lone LF, counting them.
class LineReader {
 public:
  LineReader(std::istream& in, std::size_t maxLength) : buffer_(in.rdbuf()), maxLength_(maxLength) {}

  enum class Status { Line, End, TooLong };

  // End comes only when no byte is left, so a last line without a line end still counts as a line.
  Status Next(std::string& line) {
    using Traits = std::istream::traits_type;
    line.clear();
    // A stream without a buffer reads as empty.
    if (!buffer_ || Traits::eq_int_type(buffer_->sgetc(), Traits::eof())) return Status::End;
    // The count goes up before reading, so LineNumber names the line just handed out, including a
    // TooLong one.
    ++lineNumber_;
    for (auto c = buffer_->sbumpc(); !Traits::eq_int_type(c, Traits::eof()); c = buffer_->sbumpc()) {
      if (c == '\n') return Status::Line;
      if (c == '\r') {
        // CR LF is one line end; the LF is consumed here so that it does not end an empty line of
        // its own.
        if (buffer_->sgetc() == '\n') buffer_->sbumpc();
        return Status::Line;
      }
      // The check comes before the push, so a line of exactly maxLength_ bytes is still accepted;
      // only the byte after that is refused.
      if (line.size() == maxLength_) return Status::TooLong;
      line.push_back(Traits::to_char_type(c));
    }
    return Status::Line;
  }

  int LineNumber() const { return lineNumber_; }

 private:
  std::streambuf* buffer_;
  std::size_t maxLength_;
  int lineNumber_ = 0;
};

// Only spaces and tabs are trimmed; text made of nothing else becomes empty.
std::string TrimSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string At(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// A value as a message shows it: whole when short, else its start and its
// length, so that a line of thousands of digits does not become a message
// as long.
std::string Shown(const std::string& value) {
  constexpr std::size_t kShownLength = 24;
  if (value.size() <= kShownLength) return value;
  return value.substr(0, kShownLength) + "... (" + std::to_string(value.size()) + " characters)";
}

// One "Key=values" line of the section.
struct KeyLine {
  int line = 0;
  std::string values;
};

// Inclusive bounds; `meaning` names them in the error message.
struct Limits {
  long min;
  long max;
  const char* meaning;
};

// Parses the comma-separated values of `key` into `numbers`; an empty text
// on return means success.
std::string ParseValues(const char* key, const KeyLine& entry, Limits limits, std::vector<long>& numbers) {
  std::vector<std::string> items;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = entry.values.find(',', start);
    // Once no comma is left, comma is npos and substr takes the rest. "1,,2" gives "1", "", "2";
    // "1,2," gives a trailing empty item, which the next loop drops.
    items.push_back(TrimSpaces(entry.values.substr(start, comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  while (!items.empty() && items.back().empty()) items.pop_back();

  // Trailing empty items are gone, so an empty item here lies between two commas. A line of
  // nothing but commas or spaces gives no numbers at all.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string& item = items[i];
    const std::string which = std::string(key) + " value " + std::to_string(i + 1);
    // An optional leading '-' followed by digits only. "+5" and a lone "-" are refused.
    const bool digits = !item.empty() && item.find_first_not_of("0123456789", item[0] == '-' ? 1 : 0) == std::string::npos &&
                        item != "-";
    if (item.empty()) return At(entry.line, which + " is empty.");
    if (!digits) return At(entry.line, which + ", \"" + Shown(item) + "\", is not a whole number.");
    const auto significant = item.find_first_not_of("-0");
    // Digits are counted after leading zeros and the sign, before std::stol, which throws for
    // values beyond long. More than nine of them lies outside every range here anyway. For
    // example, "-0000012" has significant = 5 and three counted digits, so it is converted.
    const bool huge = significant != std::string::npos && item.size() - significant > 9;
    const long value = huge ? 0 : std::stol(item);
    if (huge || value < limits.min || value > limits.max) {
      return At(entry.line, which + ", " + Shown(item) + ", is outside the range of " + limits.meaning + " (" +
                                std::to_string(limits.min) + " to " + std::to_string(limits.max) + ").");
    }
    numbers.push_back(value);
  }
  return {};
}

// 32767 bounds the vertex counts, the coordinates and the number of polygons.
constexpr long kMaxCount = std::numeric_limits<int16_t>::max();

RegionReadResult BuildPolygons(const std::string& sectionName, int sectionLine, const std::optional<KeyLine>& counts,
                               const std::optional<KeyLine>& points, std::vector<RegionWarning> warnings) {
  const std::string where = "the section [" + sectionName + "] on line " + std::to_string(sectionLine);
  // A missing key is an error, not a warning; NumPoints is checked first.
  if (!counts) return RegionReadError{where + " has no NumPoints line."};
  if (!points) return RegionReadError{where + " has no PointList line."};

  std::vector<long> vertexCounts;
  std::vector<long> coordinates;
  std::string why = ParseValues("NumPoints", *counts, Limits{0, kMaxCount, "a vertex count"}, vertexCounts);
  if (why.empty()) {
    // PointList is parsed only when NumPoints parsed, so only the first error is reported.
    why = ParseValues("PointList", *points,
                      Limits{std::numeric_limits<int16_t>::min(), kMaxCount, "a 16-bit coordinate"}, coordinates);
  }
  if (!why.empty()) return RegionReadError{why};
  if (static_cast<long>(vertexCounts.size()) > kMaxCount) {
    return RegionReadError{At(counts->line, "NumPoints lists " + std::to_string(vertexCounts.size()) +
                                                " polygons; at most " + std::to_string(kMaxCount) + " are allowed.")};
  }

  std::size_t vertices = 0;
  // Each count is at most 32767 and there are at most 32767 counts, so the sum stays below 2^30
  // and doubling it cannot overflow.
  for (long count : vertexCounts) vertices += static_cast<std::size_t>(count);
  // Too few or too many numbers only give a warning. For example, NumPoints=4,3 asks for 14
  // numbers; with 12 present, only the first polygon is built.
  if (coordinates.size() != 2 * vertices) {
    warnings.push_back(RegionWarning{
        points->line, "PointList holds " + std::to_string(coordinates.size()) + " numbers, but NumPoints on line " +
                          std::to_string(counts->line) + " asks for " + std::to_string(2 * vertices) +
                          " (two for each of " + std::to_string(vertices) +
                          " vertices); players read such a section differently. Read here: the polygons whose "
                          "vertices PointList holds in full."});
  }
  // One warning for them all: a trace of thin lines can hold hundreds.
  std::string degenerate;
  std::size_t degenerateCount = 0;
  // Polygons of 0, 1 or 2 vertices are reported by 1-based position but are still built below.
  for (std::size_t i = 0; i < vertexCounts.size(); ++i) {
    if (vertexCounts[i] >= 3) continue;
    degenerate += (degenerate.empty() ? "" : ", ") + std::to_string(i + 1);
    ++degenerateCount;
  }
  if (degenerateCount > 0) {
    warnings.push_back(RegionWarning{counts->line, std::to_string(degenerateCount) +
                                                       " polygons of fewer than three vertices (" + degenerate +
                                                       "); one player leaves them out, another takes their bounding "
                                                       "boxes."});
  }

  RegionSection section{sectionLine, {}, std::move(warnings)};
  std::size_t next = 0;
  Outline polygon;  // each polygon's vertices in turn, before the list keeps a copy
  for (long count : vertexCounts) {
    // Stops at the first polygon whose vertices are not all present. Every later one is dropped
    // too, even one of zero vertices.
    if (next + 2 * static_cast<std::size_t>(count) > coordinates.size()) break;
    polygon.clear();
    // Each vertex is the next X and Y pair, in that order.
    for (long v = 0; v < count; ++v, next += 2) polygon.push_back(MakeCoord(coordinates[next], coordinates[next + 1]));
    section.polygons.Append(polygon);
  }
  return section;
}

}  // namespace

RegionReadResult ReadRegionSection(std::istream& in, const std::string& section, std::size_t maxLineLength) {
  LineReader reader(in, maxLineLength);
  const std::string asked = "[" + section + "]";
  int sectionLine = 0;
  bool sectionEnded = false;
  std::optional<KeyLine> counts;
  std::optional<KeyLine> points;
  std::vector<RegionWarning> warnings;

  std::string line;
  for (auto status = reader.Next(line); status != LineReader::Status::End; status = reader.Next(line)) {
    const int number = reader.LineNumber();
    // Refused wherever it occurs, even after the section has been read.
    if (status == LineReader::Status::TooLong) {
      return RegionReadError{At(number, "the line is longer than " + std::to_string(maxLineLength) + " bytes.")};
    }
    // Checked before the section-end test, so a repeat is found anywhere after the first
    // occurrence.
    const bool sectionHere = IsSectionLine(line, section);
    if (sectionHere && sectionLine != 0) {
      warnings.push_back(RegionWarning{number, "the section " + asked + " appears again (first on line " +
                                                   std::to_string(sectionLine) +
                                                   "); some players take the first, some the last. Read here: the "
                                                   "first."});
    }
    if (sectionLine == 0 && sectionHere) {
      sectionLine = number;
      // Matching ignores letter case, but this comparison is exact.
      if (line != asked) {
        warnings.push_back(RegionWarning{number, "the section is written " + line + ", not " + asked +
                                                     "; a player that matches names exactly will not find it."});
      }
      continue;
    }
    // Lines before the section, and lines after its end, are only checked for a repeated header.
    if (sectionLine == 0 || sectionEnded) continue;
    // Only a '[' in the first column ends the section; a repeat of the section's own header ends
    // it as well.
    if (!line.empty() && line[0] == '[') {
      sectionEnded = true;  // the rest is only looked through for the section given again
      continue;
    }
    // Only a ';' in the first column marks a comment.
    if (line.empty() || line[0] == ';') continue;

    const auto equals = line.find('=');
    // Without '=' the whole line becomes the key, and the line is skipped below.
    const std::string written = TrimSpaces(line.substr(0, equals));
    const std::string key = AsciiLower(written);
    if (equals == std::string::npos || (key != "numpoints" && key != "pointlist")) continue;
    const std::string keyName = key == "numpoints" ? "NumPoints" : "PointList";
    if (written != keyName) {
      warnings.push_back(RegionWarning{number, "the key is written " + written + ", not " + keyName +
                                                   "; a player that matches names exactly will not read it."});
    }
    std::optional<KeyLine>& slot = key == "numpoints" ? counts : points;
    // A second line for the same key is an error, not a warning.
    if (slot) {
      return RegionReadError{At(number, "a second " + std::string(key == "numpoints" ? "NumPoints" : "PointList") +
                                            " line in the section (the first is on line " +
                                            std::to_string(slot->line) + ").")};
    }
    // Everything after the first '=' is kept; spaces are trimmed per value in ParseValues.
    slot = KeyLine{number, line.substr(equals + 1)};
  }
  if (sectionLine == 0) return RegionReadError{"there is no section [" + section + "]."};
  auto result = BuildPolygons(section, sectionLine, counts, points, std::move(warnings));
  if (auto* read = std::get_if<RegionSection>(&result)) {
    // BuildPolygons adds its warnings after those from the scan, so they come out of line order.
    // The stable sort keeps warnings on the same line in the order they were added.
    std::stable_sort(read->warnings.begin(), read->warnings.end(),
                     [](const RegionWarning& a, const RegionWarning& b) { return a.line < b.line; });
  }
  return result;
}

}  // namespace quorvel
