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

// The name a new region file gets.
inline constexpr std::string_view kRegionFileName = "region.txt";

}  // namespace quorvel
