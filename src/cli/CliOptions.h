#pragma once
// What each command was asked to do, with every default written here.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "cli/ExitCode.h"
#include "grid/ColourRule.h"
#include "grid/Surface.h"
#include "grid/WorkingArea.h"
#include "region/Rasterise.h"
#include "region/RegionReadings.h"
#include "tracer/ExactTracer.h"

namespace quorvel {

// The chosen colour, as the window would come to hold it.
struct ColourChoice {
  enum class Kind {
    TopLeft,  // as loading sets it: the bitmap's top-left pixel
    Fixed,    // a colour given as RRGGBB
    PixelAt,  // a pick on the picture at (x, y)
  };
  Kind kind = Kind::TopLeft;
  Colour colour = 0;
  int x = 0;
  int y = 0;
};

struct MaskOptions {
  ColourMode mode = ColourMode::Transparent;
  ColourChoice colour;
};

// What to do when the output file already exists.
enum class ExistingOutput {
  Refuse,   // neither --append nor --replace: never overwrite silently
  Append,   // merge into the section, as the window's Append
  Replace,  // a new file, as the window's Replace
};

struct TraceOptions {
  std::string image;
  std::string output = "region.txt";  // "-": the file's bytes go to standard output
  std::string section = "Normal";
  ExistingOutput existing = ExistingOutput::Refuse;
  MaskOptions mask;
  std::optional<WorkingArea> area;  // inclusive bounds of a selection; none: the whole surface
  bool keepOutside = false;
  bool exact = false;  // exact mode instead of the trace cycle
  ExactStyle exactStyle = ExactStyle::Rectangles;
  std::set<int> skip;  // 1-based numbers of outlines, in the order they are offered
  bool list = false;
  bool json = false;

  bool WritesToStandardOutput() const { return output == "-"; }
};

// The largest scale check judges at: the double and triple sizes of players.
constexpr int kMostCheckScale = 3;

struct CheckOptions {
  std::string regionFile;
  std::string image;
  std::string section = "Normal";
  MaskOptions mask;
  std::optional<RegionReading> fill;  // none: judge every reading
  bool coverage = false;              // --fill coverage: as an anti-aliasing renderer shows the polygons
  int scale = 1;  // polygons and picture scaled by it, as a player's double size draws them
  std::optional<std::string> diffPicture;  // of the reading asked for, union when none is (coverage: wholly covered)
  bool strict = false;                     // a warning fails the check
};

// What to do with a region file the skin (or the -o file) already has.
enum class ExistingRegion {
  Refuse,   // leave it, and write nothing for that skin
  Replace,  // a new file of the traced sections
  Merge,    // the traced sections replaced, every other byte kept
};

struct SkinOptions {
  std::vector<std::string> skins;  // folders or zip archives
  std::optional<std::string> output;  // the region file goes there, the skin is left alone
  ExistingRegion existing = ExistingRegion::Refuse;
  bool inPlace = false;  // an archive is rewritten, not written beside the old one
  bool dryRun = false;
  bool json = false;
  ColourMode mode = ColourMode::Transparent;
  // None given: a section is converted from the skin's region file, or left out.
  std::optional<ColourChoice> colour;  // of every section not named below
  std::map<std::string, ColourChoice> sectionColours;  // by section name, as the skin layout spells it
  FillRule reading = FillRule::Alternate;  // how an old region file's polygons are read

  // The colour given for `section`; null when none was.
  const ColourChoice* ColourOf(const std::string& section) const {
    const auto given = sectionColours.find(section);
    if (given != sectionColours.end()) return &given->second;
    return colour ? &*colour : nullptr;
  }
};

struct ConvertOptions {
  std::string regionFile;
  std::optional<std::string> section;  // none: every section of the file
  std::string output = "region.txt";   // "-": the file's bytes go to standard output
  ExistingRegion existing = ExistingRegion::Refuse;
  FillRule reading = FillRule::Alternate;
  bool json = false;

  bool WritesToStandardOutput() const { return output == "-"; }
};

struct HelpRequest {
  std::string command;  // empty: every command
};
struct VersionRequest {};

using ParsedCommand =
    std::variant<HelpRequest, VersionRequest, TraceOptions, CheckOptions, SkinOptions, ConvertOptions, CliFailure>;

}  // namespace quorvel
