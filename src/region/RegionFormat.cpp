#include "region/RegionFormat.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>

#include "BuildInfo.h"

namespace quorvel {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Two decimal digits of a value below 100, the first in the lower byte.
uint64_t DigitPair(unsigned value) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  return uint64_t{static_cast<unsigned char>(kPairs[2 * value])} |
         uint64_t{static_cast<unsigned char>(kPairs[2 * value + 1])} << 8;
}

// Writes a 16-bit value in decimal at `out`, which has room for 6 bytes
// (bytes past the returned end may be overwritten). Branch-free but for the
// sign, with the digits put together in a register: coordinates change
// length at random along a PointList line.
char* WriteCoordinate(char* out, int value) {
  if (value < 0) *out++ = '-';
  const unsigned magnitude = static_cast<unsigned>(value < 0 ? -value : value);
  // Five digits with leading zeros, the first in the lowest byte.
  uint64_t digits = uint64_t{'0' + magnitude / 10000} | DigitPair(magnitude / 100 % 100) << 8 |
                    DigitPair(magnitude % 100) << 24;
  const unsigned length = 1u + (magnitude >= 10) + (magnitude >= 100) + (magnitude >= 1000) + (magnitude >= 10000);
  digits >>= 8 * (5 - length);
  for (int i = 0; i < 5; ++i) out[i] = static_cast<char>(digits >> (8 * i));
  return out + length;
}

// Gathers small pieces of text into chunks for a sink; long pieces pass
// straight through. Numbers are written in place, as the PointList line of
// a large picture holds millions of them.
class ChunkWriter {
 public:
  explicit ChunkWriter(const ByteSink& sink) : sink_(sink), chunk_(kChunkSize, '\0') {}

  ChunkWriter& operator<<(std::string_view bytes) {
    if (bytes.size() >= kChunkSize) {
      Flush();
      sink_(bytes);
      return *this;
    }
    char* out = Room(bytes.size());
    std::copy(bytes.begin(), bytes.end(), out);
    used_ += bytes.size();
    return *this;
  }
  ChunkWriter& operator<<(std::size_t number) {
    constexpr std::size_t kDigits = 20;
    char* out = Room(kDigits);
    Advance(std::to_chars(out, out + kDigits, number).ptr);
    return *this;
  }

  // "X,Y" of a vertex, after a "," unless it is the first value.
  void Vertex(Coord vertex, bool first) {
    char* out = Room(2 + 2 * 6 + 3);  // two commas, two of "-32768", the last one's scratch room
    if (!first) *out++ = ',';
    out = WriteCoordinate(out, vertex.X);
    *out++ = ',';
    Advance(WriteCoordinate(out, vertex.Y));
  }

  void Flush() {
    if (used_ == 0) return;
    sink_(std::string_view(chunk_.data(), used_));
    used_ = 0;
  }

 private:
  static constexpr std::size_t kChunkSize = 64 * 1024;

  // Where `count` more bytes can be written; Advance keeps what was.
  char* Room(std::size_t count) {
    if (count > kChunkSize - used_) Flush();
    return chunk_.data() + used_;
  }
  void Advance(const char* end) { used_ = static_cast<std::size_t>(end - chunk_.data()); }

  const ByteSink& sink_;
  std::string chunk_;  // its first used_ bytes are pending
  std::size_t used_ = 0;
};

void HeaderLines(ChunkWriter& out, std::string_view verb, std::string_view homePage) {
  out << ";This file was " << verb << " by Quorvel by Pellwick." << kLineEnd;
  out << ";For more information see " << homePage << kLineEnd;
}

// "4,3": the vertex count of each polygon.
void CountValues(ChunkWriter& out, const PolygonList& polygons) {
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    if (i > 0) out << ",";
    out << polygons[i].size();
  }
}

// "10,5,20,5": X and Y of every vertex of every polygon.
void PointValues(ChunkWriter& out, const PolygonList& polygons) {
  bool first = true;
  for (const PolygonView polygon : polygons) {
    for (const Coord vertex : polygon) {
      out.Vertex(vertex, first);
      first = false;
    }
  }
}

// "[section]" and its NumPoints and PointList lines.
void SectionLines(ChunkWriter& out, const PolygonList& polygons, std::string_view section) {
  out << "[" << section << "]" << kLineEnd;
  out << "NumPoints=";
  CountValues(out, polygons);
  out << kLineEnd << "PointList=";
  PointValues(out, polygons);
  out << kLineEnd;
}

// An empty line and the complete section, after lines that have all ended.
void NewSection(ChunkWriter& out, const PolygonList& polygons, std::string_view section) {
  out << kLineEnd;
  SectionLines(out, polygons, section);
}

std::string Collected(const std::function<void(const ByteSink&)>& produce) {
  std::string bytes;
  produce([&bytes](std::string_view piece) { bytes.append(piece); });
  return bytes;
}

}  // namespace

std::string_view DefaultHomePage() { return kHomePage; }

std::vector<TextLine> SplitLinesWithEnds(std::string_view bytes) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back({bytes.substr(start), bytes.substr(start)});
      break;
    }
    std::size_t next = end + 1;
    if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
    lines.push_back({bytes.substr(start, end - start), bytes.substr(start, next - start)});
    start = next;
  }
  return lines;
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  const std::vector<TextLine> withEnds = SplitLinesWithEnds(bytes);
  std::vector<std::string_view> lines;
  lines.reserve(withEnds.size());
  for (const TextLine& line : withEnds) lines.push_back(line.text);
  return lines;
}

namespace {

char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerLetter(c);
  return lower;
}

bool IsSectionLine(std::string_view line, std::string_view section) {
  if (line.size() != section.size() + 2 || line.front() != '[' || line.back() != ']') return false;
  for (std::size_t i = 0; i < section.size(); ++i) {
    if (LowerLetter(line[i + 1]) != LowerLetter(section[i])) return false;
  }
  return true;
}

std::string FormatRegionFile(const PolygonList& polygons, std::string_view section,
                             std::string_view homePage) {
  return Collected([&](const ByteSink& sink) { StreamRegionFile(sink, polygons, section, homePage); });
}

void StreamRegionFile(const ByteSink& sink, const PolygonList& polygons, std::string_view section,
                      std::string_view homePage) {
  ChunkWriter out(sink);
  HeaderLines(out, "generated", homePage);
  NewSection(out, polygons, section);
  out.Flush();
}

std::string FormatSection(const PolygonList& polygons, std::string_view section) {
  return Collected([&](const ByteSink& sink) {
    ChunkWriter out(sink);
    SectionLines(out, polygons, section);
    out.Flush();
  });
}

std::string MergeRegionFile(std::string_view oldFile, const PolygonList& polygons,
                            std::string_view section, std::string_view homePage) {
  return Collected(
      [&](const ByteSink& sink) { StreamMergedRegionFile(sink, oldFile, polygons, section, homePage); });
}

void StreamMergedRegionFile(const ByteSink& sink, std::string_view oldFile, const PolygonList& polygons,
                            std::string_view section, std::string_view homePage) {
  const std::vector<std::string_view> lines = SplitLines(oldFile);
  ChunkWriter out(sink);

  // The new beginning of the file, then one old line after another up to
  // and including the first matching section line; each old line ends
  // where the next piece begins.
  HeaderLines(out, "modified", homePage);
  std::size_t next = 0;
  bool found = false;
  while (next < lines.size() && !found) {
    out << kLineEnd << lines[next];
    found = IsSectionLine(lines[next], section);
    ++next;
  }

  // Without a section and its two lines to extend, the old lines stay as
  // they are and the new section follows them.
  if (!found || lines.size() - next < 2) {
    for (; next < lines.size(); ++next) out << kLineEnd << lines[next];
    out << kLineEnd;
    NewSection(out, polygons, section);
    out.Flush();
    return;
  }

  out << kLineEnd << lines[next++] << ",";
  CountValues(out, polygons);
  out << kLineEnd << lines[next++] << ",";
  PointValues(out, polygons);
  for (; next < lines.size(); ++next) out << kLineEnd << lines[next];
  out << kLineEnd;
  out.Flush();
}

}  // namespace quorvel
