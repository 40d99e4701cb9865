#pragma once
// Where a skin keeps its window shapes: which bitmap, and which part of it,
// each section of the region file describes, and how files are found in the
// skin's folder (letter case and extension ignored, as players do).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct SkinPart {
  std::string section;  // as written in the region file
  std::string bitmap;   // the file's name without its extension
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Normal, WindowShade, Equalizer and EqualizerWS, in the order they are written.
const std::vector<SkinPart>& SkinParts();

// The part whose section is `section`, letter case ignored; null when none is.
const SkinPart* FindSkinPart(std::string_view section);

// The name among `names` of the bitmap `bitmap`: "<bitmap>.bmp" in any
// letter case, or else "<bitmap>.png".
std::optional<std::string> FindBitmapFile(const std::vector<std::string>& names, std::string_view bitmap);

// The name among `names` of the region file, in any letter case.
std::optional<std::string> FindRegionFile(const std::vector<std::string>& names);

// The name among `names` of the skin's hints, "skin.hints" in any letter case.
std::optional<std::string> FindHintsFile(const std::vector<std::string>& names);

// The main window's size a skin's hints set: a player opens the window at
// that size and applies Normal to it.
struct MainWindowSize {
  int width = 0;
  int height = 0;
};

// mainwinWidth and mainwinHeight from the bytes of a skin.hints: "key=value"
// lines of its [skin] section (or before any section), names in any letter
// case, spaces around them ignored. None unless both are whole numbers from
// 1 to the largest picture side.
std::optional<MainWindowSize> ReadMainWindowSize(std::string_view hints);

// `part` at the size the hints give its window: Normal takes the whole size,
// WindowShade the width; none for other parts.
std::optional<SkinPart> HintedPart(const SkinPart& part, const MainWindowSize& size);

// The name a new region file gets.
inline constexpr std::string_view kRegionFileName = "region.txt";

}  // namespace quorvel
