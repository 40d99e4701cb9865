/*
 * ReadSkinIntent gathers the region file and hints once; ShapeSection then shapes each part with
 * that intent, and LaidOutAsSkin judges the resulting traces together. A colour asked for beats
 * the region file, which beats leaving the section plain.
 */
#include "skin/SkinShape.h"

#include <algorithm>
#include <sstream>

#include "region/RegionSections.h"

namespace quorvel {

std::optional<RegionReadResult> OwnSection(const SkinIntent& intent, const SkinPart& part) {
  // The file's whole bytes go through a stream from which the named section is read.
  if (!intent.region || !HasSection(*intent.region, part.section)) return std::nullopt;
  std::istringstream in(*intent.region);
  return ReadRegionSection(in, part.section);
}

namespace {

// Whether `section` shows a skin's bitmap: read, or (no colour asked for
// reading it) there and readable.
bool ShowsABitmap(const SkinFiles& files, const SectionTrace& section) {
  using Outcome = SectionTrace::Outcome;
  if (section.outcome == Outcome::Missing || section.outcome == Outcome::Unusable) return false;
  if (section.outcome != Outcome::NoColour) return true;
  // With no colour asked, the bitmap is read in full just to learn that it can be.
  return !section.bitmapFile.empty() && std::holds_alternative<std::string>(files.Read(section.bitmapFile));
}

}  // namespace

std::variant<SkinIntent, SkinError> ReadSkinIntent(const SkinFiles& files) {
  SkinIntent intent;
  intent.regionName = FindRegionFile(files.Names());
  if (intent.regionName) {
    auto own = files.Read(*intent.regionName);
    // An unreadable region file fails the whole skin, while unreadable or refused hints just leave
    // `hints` empty.
    if (auto* error = std::get_if<SkinError>(&own)) return *error;
    intent.region = std::get<std::string>(std::move(own));
  }
  if (const auto hints = FindHintsFile(files.Names())) {
    const auto bytes = files.Read(*hints);
    if (const auto* text = std::get_if<std::string>(&bytes)) intent.hints = ReadMainWindowSize(*text);
  }
  return intent;
}

std::variant<SectionTrace, SkinError> ShapeSection(const SkinFiles& files, const SkinIntent& intent,
                                                   const SkinPart& part, const ShapeRequest& request,
                                                   const DecodeBitmap& decode) {
  // Only Normal and WindowShade get a hinted part; the others stay as laid out.
  const std::optional<SkinPart> hinted = intent.hints ? HintedPart(part, *intent.hints) : std::nullopt;
  if (request.colour) return TraceSkinSection(files, part, hinted, request.mode, *request.colour, decode);
  const auto own = OwnSection(intent, part);
  if (!own) return LeaveWithoutColour(files, part);
  return ConvertSkinSection(*own, part, hinted, request.reading);
}

bool LaidOutAsSkin(const SkinFiles& files, const SkinIntent& intent, const std::vector<SectionTrace>& sections) {
  const auto showsABitmap = [&files](const SectionTrace& section) { return ShowsABitmap(files, section); };
  // A found region file is enough, even when none of its sections could be read.
  return intent.regionName || std::any_of(sections.begin(), sections.end(), showsABitmap);
}

}  // namespace quorvel
