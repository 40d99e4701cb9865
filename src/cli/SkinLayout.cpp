/*
 * Holds the table of the four window sections and the bitmap part each is traced from, and finds a
 * skin's files by name regardless of ASCII letter case.
 */
#include "cli/SkinLayout.h"

#include "regionfile/RegionFormat.h"

namespace quorvel {

namespace {

// The first of `names`, in their own order, that matches regardless of ASCII case is returned with
// its own spelling.
std::optional<std::string> FindNamed(const std::vector<std::string>& names, std::string_view wanted) {
  const std::string lower = AsciiLower(wanted);
  for (const std::string& name : names) {
    if (AsciiLower(name) == lower) return name;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<SkinPart>& SkinParts() {
  // Built once, on first use; the reference returned stays valid for the whole run.
  static const std::vector<SkinPart> parts = {
      {"Normal", "main", 0, 0, 275, 116},
      {"WindowShade", "titlebar", 27, 29, 275, 14},
      {"Equalizer", "eqmain", 0, 0, 275, 116},
      {"EqualizerWS", "eq_ex", 0, 0, 275, 14},
  };
  return parts;
}

const SkinPart* FindSkinPart(std::string_view section) {
  for (const SkinPart& part : SkinParts()) {
    if (AsciiLower(part.section) == AsciiLower(section)) return &part;
  }
  return nullptr;
}

std::optional<std::string> FindBitmapFile(const std::vector<std::string>& names, std::string_view bitmap) {
  // .bmp is tried first, so a folder holding both MAIN.BMP and main.png uses MAIN.BMP.
  for (const char* extension : {".bmp", ".png"}) {
    if (auto found = FindNamed(names, std::string(bitmap) + extension)) return found;
  }
  return std::nullopt;
}

std::optional<std::string> FindRegionFile(const std::vector<std::string>& names) {
  return FindNamed(names, kRegionFileName);
}

}  // namespace quorvel
