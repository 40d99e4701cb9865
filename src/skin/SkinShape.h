#pragma once
// A whole skin shaped section by section, as a front end asks for it: what
// the skin says of its own windows (its region file, its hints), where each
// section's transparency comes from (a colour asked for, else the region
// file, else nothing), and whether the skin is laid out as skins are.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "grid/ColourRule.h"
#include "region/Rasterise.h"
#include "skin/SkinBitmap.h"
#include "skin/SkinError.h"
#include "skin/SkinFiles.h"
#include "skin/SkinLayout.h"
#include "skin/SkinTrace.h"

namespace quorvel {

// What a skin says of its own windows.
struct SkinIntent {
  std::optional<std::string> regionName;  // the region file's name as found
  std::optional<std::string> region;      // its bytes: what the skin's author meant
  std::optional<MainWindowSize> hints;    // the main window's size from skin.hints
};

// Reads the region file and the hints of `files`. A region file that
// cannot be read fails; hints that cannot be read leave the parts at their
// usual size.
std::variant<SkinIntent, SkinError> ReadSkinIntent(const SkinFiles& files);

// The section `part` of the skin's region file: none when the file or the
// section is not there, else its polygons or why they cannot be read.
std::optional<RegionReadResult> OwnSection(const SkinIntent& intent, const SkinPart& part);

// How a section is to be shaped, as the user asked.
struct ShapeRequest {
  std::optional<SkinColour> colour;  // none: from the skin's region file, else left as it is
  ColourMode mode = ColourMode::Transparent;
  FillRule reading = FillRule::Alternate;  // how the region file's polygons are read
};

// One section: traced with the colour asked for, else converted from the
// section of the skin's region file, else left as the plain rectangle.
// Fails only as TraceSkinSection does.
std::variant<SectionTrace, SkinError> ShapeSection(const SkinFiles& files, const SkinIntent& intent,
                                                   const SkinPart& part, const ShapeRequest& request,
                                                   const DecodeBitmap& decode);

// Whether `files` are laid out as a skin: they hold a region file, or a
// section's bitmap was read (or, where no colour asked for reading it, is
// there and can be). Other folders and encrypted entries are not, and must
// fail rather than pass for done.
bool LaidOutAsSkin(const SkinFiles& files, const SkinIntent& intent, const std::vector<SectionTrace>& sections);

}  // namespace quorvel
