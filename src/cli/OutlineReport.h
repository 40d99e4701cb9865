#pragma once
// What `trace` prints: the listing of the outlines found, and the polygons
// as JSON.

#include <string>
#include <vector>

#include "cli/TraceRun.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// One line per outline under a header: number, vertex count, bounds of the
// vertices, walks made, whether it lies outside the picture, and whether it
// was added or skipped.
std::string ListingText(const std::vector<OfferedOutline>& outlines);

// {"outlines":[{"number","vertices","bounds":[left,top,right,bottom],
//   "walks","outside","added","points":[[x,y],...]},...]}
std::string ListingJson(const std::vector<OfferedOutline>& outlines);

// {"section":name,"polygons":[[[x,y],...],...]}
std::string PolygonsJson(const std::string& section, const PolygonList& polygons);

}  // namespace quorvel
