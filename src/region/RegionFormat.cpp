#include "region/RegionFormat.h"

#include <cstddef>

#ifndef QUORVEL_HOME_PAGE
#error "QUORVEL_HOME_PAGE must be defined by the build"
#endif

namespace quorvel {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string HeaderLines(std::string_view verb, std::string_view homePage) {
  std::string header = ";This file was ";
  header.append(verb).append(" by Quorvel by Pellwick.").append(kLineEnd);
  header.append(";For more information see ").append(homePage).append(kLineEnd);
  return header;
}

// "4,3": the vertex count of each outline.
std::string CountValues(const PolygonList& outlines) {
  std::string values;
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    if (i > 0) values += ',';
    values += std::to_string(outlines[i].size());
  }
  return values;
}

// "10,5,20,5": X and Y of every vertex of every outline.
std::string PointValues(const PolygonList& outlines) {
  std::string values;
  for (const PolygonView outline : outlines) {
    for (const Coord& vertex : outline) {
      if (!values.empty()) values += ',';
      values.append(std::to_string(vertex.X)).append(",").append(std::to_string(vertex.Y));
    }
  }
  return values;
}

// The whole-file writer: `header` (or the new-file header when it is
// empty), an empty line and the complete section.
std::string WholeFile(std::string header, const PolygonList& outlines, std::string_view section,
                      std::string_view homePage) {
  std::string file = header.empty() ? HeaderLines("generated", homePage) : header.append(kLineEnd);
  file.append(kLineEnd);
  file.append("[").append(section).append("]").append(kLineEnd);
  file.append("NumPoints=").append(CountValues(outlines)).append(kLineEnd);
  file.append("PointList=").append(PointValues(outlines)).append(kLineEnd);
  return file;
}

}  // namespace

std::string_view DefaultHomePage() { return QUORVEL_HOME_PAGE; }

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string FormatRegionFile(const PolygonList& outlines, std::string_view section,
                             std::string_view homePage) {
  return WholeFile(std::string(), outlines, section, homePage);
}

std::string MergeRegionFile(std::string_view oldFile, const PolygonList& outlines,
                            std::string_view section, std::string_view homePage) {
  const std::vector<std::string_view> lines = SplitLines(oldFile);
  const std::string sectionLine = AsciiLower("[" + std::string(section) + "]");

  // The header buffer collects the new beginning of the file, one old line
  // after another, up to and including the first matching section line.
  std::string buffer = HeaderLines("modified", homePage);
  std::size_t next = 0;
  bool found = false;
  while (next < lines.size() && !found) {
    buffer.append(kLineEnd).append(lines[next]);
    found = AsciiLower(lines[next]) == sectionLine;
    ++next;
  }

  // Without a section and its two lines to extend, the old lines stay as
  // they are and the new section follows them.
  if (!found || lines.size() - next < 2) {
    for (; next < lines.size(); ++next) buffer.append(kLineEnd).append(lines[next]);
    return WholeFile(std::move(buffer), outlines, section, homePage);
  }

  buffer.append(kLineEnd).append(lines[next++]).append(",").append(CountValues(outlines));
  buffer.append(kLineEnd).append(lines[next++]).append(",").append(PointValues(outlines));
  for (; next < lines.size(); ++next) buffer.append(kLineEnd).append(lines[next]);
  return buffer.append(kLineEnd);
}

}  // namespace quorvel
