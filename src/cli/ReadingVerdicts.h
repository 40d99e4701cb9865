#pragma once
// How `skin` and `convert` word the readings a section is exact under.

#include <cstddef>
#include <string>

#include "cli/JsonWriter.h"
#include "region/RegionReadings.h"

namespace quorvel {

// "exact under union and bbox; alternate and winding differ"
std::string ExactnessText(const ExactReadings& exact);

// "none", "some" or "all"
const char* ExactShare(const ExactReadings& exact);

// {"union":true,...}; null for every reading when not `known`.
void WriteReadings(JsonWriter& json, const ExactReadings& exact, bool known);

// "1 polygon", "3 polygons"
std::string Plural(std::size_t count, const char* one, const char* many);

}  // namespace quorvel
