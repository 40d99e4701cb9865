#pragma once
// Shaping one section of a skin, from what says where the window is
// transparent: a colour given (or the part's top-left pixel, when asked
// for), traced exactly from its part of its bitmap, cut out so that the
// polygons' coordinates are relative to that window's top-left corner; or
// the section of the skin's own region file, converted to rectangles. Each
// result is judged under the ways players read a region.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "grid/ColourRule.h"
#include "grid/Surface.h"
#include "grid/TransparencySigns.h"
#include "region/RegionFileReader.h"
#include "region/RegionReadings.h"
#include "skin/SkinBitmap.h"
#include "skin/SkinError.h"
#include "skin/SkinFiles.h"
#include "skin/SkinLayout.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// The transparent colour asked for a section.
struct SkinColour {
  enum class Kind {
    TopLeft,  // auto: the part's top-left pixel
    Fixed,    // a colour given as RRGGBB
    PixelAt,  // the colour of the part's pixel at (x, y)
  };
  Kind kind = Kind::TopLeft;
  Colour colour = 0;
  int x = 0;
  int y = 0;
};

struct SectionTrace {
  enum class Outcome {
    Traced,          // polygons below, from the bitmap, to be written
    Converted,       // polygons below, from the region file, to be written
    NoColour,        // no colour given and none in the region file: the player's plain rectangle stays
    Missing,         // no bitmap of that name
    Unusable,        // the bitmap cannot be read as a picture, or the region file's section not as polygons
    TooSmall,        // the bitmap does not hold the whole part
    NoTransparent,   // every pixel visible: the player's plain rectangle is exact
    NothingVisible,  // no pixel visible: a section would hide the window
  };
  // What says where the window is transparent.
  enum class Source {
    None,
    ColourGiven,  // a colour, or a pixel's
    Auto,         // the part's top-left pixel, when asked for
    RegionFile,   // the section of the skin's region file
  };
  SkinPart part;  // at the size the window gets
  Source source = Source::None;
  std::string bitmapFile;  // the file's name as found; empty when missing or not needed
  Outcome outcome = Outcome::Missing;
  std::string note;  // for the user, why the section is left out
  std::string sizeNote;  // how skin.hints changed the part's size, if it did
  std::optional<Colour> colour;  // the chosen colour, when a bitmap was traced
  std::optional<long> hiddenPixels;  // pixels of the part outside the region, once known
  std::optional<TransparencySigns> signs;  // of a traced part: what may show a wrong colour
  std::vector<RegionWarning> regionWarnings;  // of a converted section: what players read otherwise in it
  PolygonList polygons;
  ExactReadings exact{};

  // Converted sections: the old polygons, and the readings under which they
  // gave what is written now.
  std::size_t oldPolygons = 0;
  std::size_t oldVertices = 0;
  ExactReadings exactBefore{};
  long fillRulesDisagree = 0;  // pixels where the old polygons' alternate and winding fill differ

  bool Written() const { return outcome == Outcome::Traced || outcome == Outcome::Converted; }
  bool ExactUnder(RegionReading reading) const;
  // Exact under the readings the polygons are drawn for: union, alternate
  // and winding.
  bool ExactForPlayers() const;
};

// Traces `part` from the files of a skin with the colour given, decoding
// its bitmap with `decode`. With `hinted` (the part at the size skin.hints
// gives), that size is taken when the bitmap holds it. Only a colour picked
// at a pixel outside the part and its 2-pixel margin fails (ColourOutside,
// the message naming the pixel: "X,Y lies outside the picture ..."); every
// other trouble is an outcome.
std::variant<SectionTrace, SkinError> TraceSkinSection(const SkinFiles& files, const SkinPart& part,
                                                       const std::optional<SkinPart>& hinted, ColourMode mode,
                                                       const SkinColour& colour, const DecodeBitmap& decode);

// The section `part` of the skin's region file, read under `rule`, as
// rectangles over the part's window (at the size `hinted` gives, if any); a
// section that cannot be read is left out.
SectionTrace ConvertSkinSection(const RegionReadResult& old, const SkinPart& part,
                                const std::optional<SkinPart>& hinted, FillRule rule);

// `part` left as the player's plain rectangle, since nothing says where it
// is transparent; its bitmap is named, not read.
SectionTrace LeaveWithoutColour(const SkinFiles& files, const SkinPart& part);

}  // namespace quorvel
