/*
 * Finds a skin's files by name regardless of letter case, holds the table of sections and the
 * bitmap part each one reads, and reads a main window size from skin.hints that HintedPart then
 * applies to Normal and WindowShade.
 */
#include "skin/SkinLayout.h"

#include <cstdlib>

#include "grid/WorkingArea.h"
#include "region/RegionFormat.h"

namespace quorvel {

namespace {

// The first match in the order of `names` wins, returned as stored rather than as asked.
std::optional<std::string> FindNamed(const std::vector<std::string>& names, std::string_view wanted) {
  const std::string lower = AsciiLower(wanted);
  for (const std::string& name : names) {
    if (AsciiLower(name) == lower) return name;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<SkinPart>& SkinParts() {
  // Built once on the first call; FindSkinPart hands out pointers into it, which stay valid from
  // then on.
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
  // .bmp is tried first, so a skin holding both main.bmp and main.png uses main.bmp.
  for (const char* extension : {".bmp", ".png"}) {
    if (auto found = FindNamed(names, std::string(bitmap) + extension)) return found;
  }
  return std::nullopt;
}

std::optional<std::string> FindRegionFile(const std::vector<std::string>& names) {
  return FindNamed(names, kRegionFileName);
}

std::optional<std::string> FindHintsFile(const std::vector<std::string>& names) {
  return FindNamed(names, "skin.hints");
}

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // Only spaces and tabs are stripped: "  a b\t" gives "a b"; a blank line gives an empty view.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> PictureSide(std::string_view text) {
  // At most five digits keeps atoi from overflowing; a sign, point or inner space refuses the
  // value.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const int side = std::atoi(std::string(text).c_str());
  if (side < 1 || side > kMaxPictureSide) return std::nullopt;
  return side;
}

}  // namespace

std::optional<MainWindowSize> ReadMainWindowSize(std::string_view hints) {
  std::optional<int> width;
  std::optional<int> height;
  bool inSkinSection = true;  // lines before any section count
  for (const std::string_view raw : SplitLines(hints)) {
    const std::string_view line = Trimmed(raw);
    if (!line.empty() && line.front() == '[') {
      // Any bracketed line switches sections; only a line reading "[skin]" in any case turns
      // counting back on, so "[ skin ]" does not.
      inSkinSection = AsciiLower(line) == "[skin]";
      continue;
    }
    const auto equals = line.find('=');
    if (!inSkinSection || equals == std::string_view::npos) continue;
    const std::string key = AsciiLower(Trimmed(line.substr(0, equals)));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    // The last line for each key decides, even one whose value is refused; "mainwinWidth = 400"
    // gives 400.
    if (key == "mainwinwidth") width = PictureSide(value);
    if (key == "mainwinheight") height = PictureSide(value);
  }
  if (!width || !height) return std::nullopt;
  return MainWindowSize{*width, *height};
}

std::optional<SkinPart> HintedPart(const SkinPart& part, const MainWindowSize& size) {
  SkinPart hinted = part;
  // Names are compared exactly as spelt in SkinParts; WindowShade keeps its height and its place.
  if (part.section == "Normal") {
    hinted.width = size.width;
    hinted.height = size.height;
  } else if (part.section == "WindowShade") {
    hinted.width = size.width;
  } else {
    return std::nullopt;
  }
  return hinted;
}

}  // namespace quorvel
