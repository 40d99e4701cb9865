#pragma once
// The region file format, on bytes.
//
// A region file is 8-bit text; every line ends in CR LF, the last included.
// Lines starting with ";" are comments; "[name]" opens a section, and a
// section holds two lines:
//   NumPoints=<vertex count of each polygon, separated by ",">
//   PointList=<X,Y of every vertex of every polygon, separated by ",">
// Lines copied from an existing file are kept byte for byte, whatever their
// encoding; everything this code writes itself is ASCII, apart from the
// section name, which is written with the bytes it is given.

#include <string>
#include <string_view>
#include <vector>

#include "region/ByteSink.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// The address that ends the ";For more information see " header line; set
// at build time (CMake cache entry QUORVEL_HOME_PAGE).
std::string_view DefaultHomePage();

// The bytes of a new region file: the two "generated" comment lines, an
// empty line, "[section]", then the NumPoints and PointList lines of
// `polygons`, in list order.
std::string FormatRegionFile(const PolygonList& polygons, std::string_view section,
                             std::string_view homePage = DefaultHomePage());
// The same bytes, handed to `sink` in pieces of about 64 KiB as they are
// produced, so that a large file is never held whole.
void StreamRegionFile(const ByteSink& sink, const PolygonList& polygons, std::string_view section,
                      std::string_view homePage = DefaultHomePage());

// "[section]" and its NumPoints and PointList lines, each ending in CR LF:
// the section as FormatRegionFile writes it, for a file of several.
std::string FormatSection(const PolygonList& polygons, std::string_view section);

// The bytes of `oldFile` with `polygons` merged into `section`, below two
// "modified" comment lines and an empty line.
//
// The section line is the first line equal to "[" + section + "]" when both
// are lower-cased (ASCII letters only; other bytes compare exactly, nothing
// is trimmed). The two lines after it get "," and the new counts, and "," and
// the new coordinates, appended, whatever they hold. When no line matches,
// or fewer than two lines follow the match, every old line is kept as it is
// and a complete new section is added at the end after an empty line; an
// empty old file is a file with no lines. Old lines may end in CR LF, a lone
// CR or a lone LF; all of them end in CR LF afterwards.
std::string MergeRegionFile(std::string_view oldFile, const PolygonList& polygons,
                            std::string_view section, std::string_view homePage = DefaultHomePage());
// The same bytes, handed to `sink` as StreamRegionFile does.
void StreamMergedRegionFile(const ByteSink& sink, std::string_view oldFile, const PolygonList& polygons,
                            std::string_view section, std::string_view homePage = DefaultHomePage());

// One line of a file's bytes: its text, and the same with its line end.
struct TextLine {
  std::string_view text;
  std::string_view whole;
};

// The lines of `bytes`. CR LF, a lone CR and a lone LF each end a line; text
// after the last line end is a line of its own.
std::vector<TextLine> SplitLinesWithEnds(std::string_view bytes);
// The same lines without their line ends.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// Whether `line` opens `section`: it equals "[" + section + "]" when both
// are lower-cased (ASCII letters only; other bytes compare exactly, nothing
// is trimmed).
bool IsSectionLine(std::string_view line, std::string_view section);

// `text` with the ASCII letters A-Z lower-cased; every other byte unchanged.
std::string AsciiLower(std::string_view text);

}  // namespace quorvel
