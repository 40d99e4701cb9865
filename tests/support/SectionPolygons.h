#pragma once
// The polygons of one section of a region file's bytes, as the reader reads
// them; a section that cannot be read fails the test and gives none.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "region/RegionFileReader.h"
#include "tracer/PolygonList.h"

namespace quorvel::test {

inline PolygonList SectionPolygons(const std::string& file, const std::string& section) {
  std::istringstream in(file);
  const RegionReadResult read = ReadRegionSection(in, section);
  if (const auto* error = std::get_if<RegionReadError>(&read)) {
    ADD_FAILURE() << "[" << section << "]: " << error->message;
    return {};
  }
  return std::get<RegionSection>(read).polygons;
}

}  // namespace quorvel::test
