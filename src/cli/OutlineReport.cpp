#include "cli/OutlineReport.h"

#include <cstdio>


namespace quorvel {

std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

const char* JsonBool(bool value) { return value ? "true" : "false"; }

namespace {

std::string JsonPoints(PolygonView outline) {
  std::string json = "[";
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (i > 0) json += ",";
    json += "[" + std::to_string(outline[i].X) + "," + std::to_string(outline[i].Y) + "]";
  }
  return json + "]";
}

std::string BoundsText(const WorkingArea& bounds) {
  return std::to_string(bounds.AreaLeft) + "," + std::to_string(bounds.AreaTop) + " - " +
         std::to_string(bounds.AreaRight) + "," + std::to_string(bounds.AreaBottom);
}

}  // namespace

std::string ListingText(const std::vector<OfferedOutline>& outlines) {
  std::string text = "Outline  Vertices  Bounds (left,top - right,bottom)  Walks  Outside  Answer\n";
  for (const auto& outline : outlines) {
    char line[160];
    std::snprintf(line, sizeof line, "%7d  %8zu  %-32s  %5d  %-7s  %s\n", outline.number, outline.vertices,
                  BoundsText(outline.bounds).c_str(), outline.walks,
                  outline.outsidePicture ? "yes" : "no", outline.added ? "add" : "skip");
    text += line;
  }
  if (outlines.empty()) text += "(no outline found)\n";
  return text;
}

std::string ListingJson(const std::vector<OfferedOutline>& outlines) {
  std::string json = "{\n  \"outlines\": [";
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    const OfferedOutline& outline = outlines[i];
    const WorkingArea& bounds = outline.bounds;
    json += i > 0 ? ",\n    " : "\n    ";
    json += "{\"number\": " + std::to_string(outline.number) +
            ", \"vertices\": " + std::to_string(outline.vertices) + ", \"bounds\": [" +
            std::to_string(bounds.AreaLeft) + "," + std::to_string(bounds.AreaTop) + "," +
            std::to_string(bounds.AreaRight) + "," + std::to_string(bounds.AreaBottom) +
            "], \"walks\": " + std::to_string(outline.walks) + ", \"outside\": " + JsonBool(outline.outsidePicture) +
            ", \"added\": " + JsonBool(outline.added) + ", \"points\": " + JsonPoints(outline.points) + "}";
  }
  return json + (outlines.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string PolygonsJson(const std::string& section, const PolygonList& polygons) {
  std::string json = "{\n  \"section\": " + JsonString(section) + ",\n  \"polygons\": [";
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    json += (i > 0 ? ",\n    " : "\n    ") + JsonPoints(polygons[i]);
  }
  return json + (polygons.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace quorvel
