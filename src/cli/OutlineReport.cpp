/*
 * Formats the outlines a trace offered, as an aligned text table or as JSON, and a section's
 * polygons as JSON. Both JSON forms write each polygon as an array of [x,y] pairs through
 * WritePoints, and each document comes from one JsonWriter whose containers are closed in order.
 */
#include "cli/OutlineReport.h"

#include <cstdio>

#include "cli/JsonWriter.h"

namespace quorvel {

namespace {

void WritePoints(JsonWriter& json, PolygonView outline) {
  json.BeginArray();
  for (const auto& point : outline) json.BeginArray().Number(point.X).Number(point.Y).EndArray();
  json.EndArray();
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
    // Each field is as wide as its header: the bounds are padded to 32 characters, the width of
    // "Bounds (left,top - right,bottom)", and the outside flag to 7.
    std::snprintf(line, sizeof line, "%7d  %8zu  %-32s  %5d  %-7s  %s\n", outline.number, outline.vertices,
                  BoundsText(outline.bounds).c_str(), outline.walks,
                  outline.outsidePicture ? "yes" : "no", outline.added ? "add" : "skip");
    text += line;
  }
  // An empty list still prints the header, then this line.
  if (outlines.empty()) text += "(no outline found)\n";
  return text;
}

std::string ListingJson(const std::vector<OfferedOutline>& outlines) {
  JsonWriter json;
  json.BeginObject().Key("outlines").BeginArray();
  for (const OfferedOutline& outline : outlines) {
    const WorkingArea& bounds = outline.bounds;
    json.BeginObject().Key("number").Number(outline.number).Key("vertices").Number(outline.vertices);
    json.Key("bounds").BeginArray().Number(bounds.AreaLeft).Number(bounds.AreaTop);
    json.Number(bounds.AreaRight).Number(bounds.AreaBottom).EndArray();
    json.Key("walks").Number(outline.walks).Key("outside").Bool(outline.outsidePicture);
    json.Key("added").Bool(outline.added).Key("points");
    WritePoints(json, outline.points);
    json.EndObject();
  }
  // Closes the outlines array and the object opened before the loop.
  return json.EndArray().EndObject().Document();
}

std::string PolygonsJson(const std::string& section, const PolygonList& polygons) {
  JsonWriter json;
  json.BeginObject().Key("section").String(section).Key("polygons").BeginArray();
  for (std::size_t i = 0; i < polygons.size(); ++i) WritePoints(json, polygons[i]);
  return json.EndArray().EndObject().Document();
}

}  // namespace quorvel
