#pragma once
// Tracing one section of a skin: its part of its bitmap, cut out so that
// the polygons' coordinates are relative to that window's top-left corner,
// traced exactly, and judged under the ways players read a region.

#include <array>
#include <iterator>
#include <string>
#include <variant>

#include "cli/CliOptions.h"
#include "cli/SkinFiles.h"
#include "cli/SkinLayout.h"
#include "grid/ColourRule.h"
#include "grid/Surface.h"
#include "regionfile/RegionReadings.h"
#include "tracer/PolygonList.h"

namespace quorvel {

struct SectionTrace {
  enum class Outcome {
    Traced,          // polygons below, to be written
    Missing,         // no bitmap of that name
    Unusable,        // the bitmap cannot be read as a picture
    TooSmall,        // the bitmap does not hold the whole part
    NoTransparent,   // every pixel visible: the player's plain rectangle is exact
    NothingVisible,  // no pixel visible: a section would hide the window
  };
  const SkinPart* part = nullptr;
  std::string bitmapFile;  // the file's name as found; empty when missing
  Outcome outcome = Outcome::Missing;
  std::string note;  // for the user, why the section is left out
  PolygonList polygons;
  std::size_t vertices = 0;
  std::array<bool, std::size(kAllReadings)> exact{};  // under each of kAllReadings

  bool Written() const { return outcome == Outcome::Traced; }
  bool ExactUnder(RegionReading reading) const;
  // Exact under the readings the polygons are drawn for: union, alternate
  // and winding.
  bool ExactForPlayers() const;
};

// Traces `part` from the files of a skin. Only a colour picked at a pixel
// outside the part and its 2-pixel margin fails (usage); every other
// trouble is an outcome.
std::variant<SectionTrace, CliFailure> TraceSkinSection(const SkinFiles& files, const SkinPart& part, ColourMode mode,
                                                        const ColourChoice& colour);

}  // namespace quorvel
