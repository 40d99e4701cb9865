/*
 * Builds the section record for one skin part in one of three ways: by tracing the part's bitmap
 * against a transparent colour, by converting the skin's region file section to rectangles, or by
 * leaving the part as the player's plain rectangle. TraceSkinSection finds and decodes the bitmap,
 * fits the part to it, picks the colour, and reads which pixels are visible. It traces only when
 * some pixels, but not all, are transparent. Every early exit goes through LeftOut, which keeps
 * whatever the record already holds. A written record carries one match flag per region reading,
 * which ExactUnder and ExactForPlayers read back.
 */
#include "skin/SkinTrace.h"

#include <algorithm>

#include "grid/VisiblePixels.h"
#include "region/RegionComparison.h"
#include "region/RegionConversion.h"
#include "skin/SkinPartFit.h"
#include "tracer/ExactTracer.h"

namespace quorvel {

namespace {

// The surface of `part` of `bitmap`, read in place, its margin in the
// part's top-left colour as loading leaves a picture.
SurfaceImage PartSurface(const BitmapPixels& bitmap, const SkinPart& part) {
  // The offset is worked in long and counted in pixels, not bytes; with y 3, stride 100 and x 5
  // the surface starts at element 305.
  const std::uint32_t* topLeft = bitmap.rows + static_cast<long>(part.y) * bitmap.stride + part.x;
  SurfaceImage surface(topLeft, part.width, part.height, bitmap.stride);
  // ChosenColour's TopLeft case reads this back as Background(), so it must be set before the
  // colour is chosen.
  surface.SetBackground(surface.PixelColour(0, 0));
  return surface;
}

// The colour `colour` asks for on `surface`; none for a pixel beyond it.
std::optional<Colour> ChosenColour(const SurfaceImage& surface, const SkinColour& colour) {
  switch (colour.kind) {
    case SkinColour::Kind::TopLeft:
      return surface.Background();
    case SkinColour::Kind::Fixed:
      return colour.colour;
    case SkinColour::Kind::PixelAt: {
      const Colour picked = surface.PixelColour(colour.x, colour.y);
      // A nullopt here makes TraceSkinSection fail with ColourOutside instead of recording an
      // outcome.
      if (picked == kOutsideSurface) return std::nullopt;
      return picked;
    }
  }
  // Reached only for a kind value outside the three enumerators.
  return std::nullopt;
}

// A section left out, and why.
SectionTrace LeftOut(SectionTrace trace, SectionTrace::Outcome outcome, std::string note) {
  // The trace is taken by value, so the part, source and bitmap name already filled in stay in the
  // returned record.
  trace.outcome = outcome;
  trace.note = std::move(note);
  return trace;
}

// Copies each comparison's verdict into the slot with the same index; `exact` must have at least
// as many slots as there are comparisons.
void KeepMatches(const ReadingComparisons& comparisons, ExactReadings& exact) {
  for (std::size_t i = 0; i < comparisons.size(); ++i) exact[i] = comparisons[i].Matches();
}

// The exact polygons of the visible pixels of `part` (a whole picture of
// its own).
PolygonList TraceSkinPolygons(const SurfaceImage& part, const ColourRule& rule) {
  // Rectangles: the one style that every player reads alike.
  return TraceExact(part, AreaForSurface(part.SurfaceWidth(), part.SurfaceHeight()), rule, ExactStyle::Rectangles);
}

}  // namespace

// ReadingIndex picks the reading's slot among the flags KeepMatches filled.
bool SectionTrace::ExactUnder(RegionReading reading) const { return exact[ReadingIndex(reading)]; }

bool SectionTrace::ExactForPlayers() const {
  // All three must match; one reading that differs makes the section inexact for players.
  return ExactUnder(RegionReading::Union) && ExactUnder(RegionReading::Alternate) && ExactUnder(RegionReading::Winding);
}

std::variant<SectionTrace, SkinError> TraceSkinSection(const SkinFiles& files, const SkinPart& part,
                                                       const std::optional<SkinPart>& hinted, ColourMode mode,
                                                       const SkinColour& colour, const DecodeBitmap& decode) {
  SectionTrace trace;
  trace.part = part;
  // Fixed and PixelAt both count as a colour given; only the top-left request is automatic.
  trace.source =
      colour.kind == SkinColour::Kind::TopLeft ? SectionTrace::Source::Auto : SectionTrace::Source::ColourGiven;
  const auto file = FindBitmapFile(files.Names(), part.bitmap);
  if (!file) {
    return LeftOut(trace, SectionTrace::Outcome::Missing,
                   "no bitmap " + part.bitmap + ".bmp or " + part.bitmap + ".png");
  }
  trace.bitmapFile = *file;

  auto bytes = files.Read(*file);
  if (auto* error = std::get_if<SkinError>(&bytes)) {
    return LeftOut(trace, SectionTrace::Outcome::Unusable, error->message);
  }
  auto decoded = decode(std::get<std::string>(bytes));
  // `decoded` lives to the end of the call, and the bitmap and the surface read its pixels in
  // place.
  if (auto* why = std::get_if<std::string>(&decoded)) return LeftOut(trace, SectionTrace::Outcome::Unusable, *why);
  const BitmapPixels& bitmap = std::get<BitmapPixels>(decoded);
  const SkinPartFit fit = FitSkinPart(part, hinted, bitmap.width, bitmap.height);
  // The fitted part is stored before the size check, so a TooSmall record still shows the size
  // that was tried.
  trace.part = fit.part;
  trace.sizeNote = fit.sizeNote;
  if (fit.tooSmall) return LeftOut(trace, SectionTrace::Outcome::TooSmall, *fit.tooSmall);
  const SkinPart& cut = trace.part;

  SurfaceImage surface = PartSurface(bitmap, cut);
  const std::optional<Colour> chosen = ChosenColour(surface, colour);
  if (!chosen) {
    return SkinError{SkinError::Kind::ColourOutside,
                     std::to_string(colour.x) + "," + std::to_string(colour.y) + " lies outside the picture (" +
                         SizeText(cut.width, cut.height) + " pixels and its " +
                         std::to_string(SurfaceImage::kMargin) + "-pixel margin)."};
  }
  // The margin now carries the chosen colour instead of the top-left one; for TopLeft this changes
  // nothing.
  surface.SetBackground(*chosen);
  const ColourRule rule{mode, *chosen};
  trace.colour = *chosen;
  const RegionMask visible = ReadBitmapVisibleMask(surface, rule);
  const TransparencySigns signs = ReadTransparencySigns(visible);
  trace.hiddenPixels = signs.transparent;
  // With no pixel transparent there is nothing to write. The player's plain rectangle is already
  // exact.
  if (signs.transparent == 0) {
    return LeftOut(trace, SectionTrace::Outcome::NoTransparent,
                   "nothing transparent, so no section: the player uses the plain rectangle");
  }
  // With every counted pixel transparent, a section would hide the whole window.
  if (signs.transparent == signs.pixels) {
    return LeftOut(trace, SectionTrace::Outcome::NothingVisible,
                   "nothing visible, so no section: it would hide the window");
  }

  trace.outcome = SectionTrace::Outcome::Traced;
  trace.signs = signs;
  trace.polygons = TraceSkinPolygons(surface, rule);
  // The traced polygons are checked against the same visible mask they came from, once under each
  // reading.
  KeepMatches(CompareEveryReading(trace.polygons, visible), trace.exact);
  return trace;
}

SectionTrace ConvertSkinSection(const RegionReadResult& read, const SkinPart& part,
                                const std::optional<SkinPart>& hinted, FillRule rule) {
  SectionTrace trace;
  // With a hint, the window takes the hinted size, and the conversion below works over that width
  // and height.
  trace.part = hinted.value_or(part);
  trace.source = SectionTrace::Source::RegionFile;
  if (hinted) trace.sizeNote = HintedSizeNote(*hinted);
  if (const auto* error = std::get_if<RegionReadError>(&read)) {
    return LeftOut(trace, SectionTrace::Outcome::Unusable, "the region file's section cannot be read: " + error->message);
  }
  const RegionSection& old = std::get<RegionSection>(read);
  trace.regionWarnings = old.warnings;
  const PolygonList& oldPolygons = old.polygons;
  ConvertedRegion converted = ConvertToRectangles(oldPolygons, rule, trace.part.width, trace.part.height);
  trace.oldPolygons = oldPolygons.size();
  trace.oldVertices = oldPolygons.VertexCount();
  // Before-flags judge the old polygons and after-flags judge the rectangles, so the two can be
  // compared.
  KeepMatches(converted.before, trace.exactBefore);
  KeepMatches(converted.after, trace.exact);
  trace.fillRulesDisagree = converted.fillRulesDisagree;
  // For example, a 100 by 20 window with 1500 covered pixels has 500 hidden.
  trace.hiddenPixels = static_cast<long>(trace.part.width) * trace.part.height - converted.pixels;
  // hiddenPixels and the flags are set even when the section is left out.
  if (converted.pixels == 0) {
    return LeftOut(trace, SectionTrace::Outcome::NothingVisible,
                   "the region file's polygons cover no pixel of the window, so no section: it would hide the window");
  }
  trace.outcome = SectionTrace::Outcome::Converted;
  trace.polygons = std::move(converted.rectangles);
  return trace;
}

SectionTrace LeaveWithoutColour(const SkinFiles& files, const SkinPart& part) {
  SectionTrace trace;
  trace.part = part;
  // Only named, never read; an empty name when no file matches. The source stays None.
  trace.bitmapFile = FindBitmapFile(files.Names(), part.bitmap).value_or("");
  return LeftOut(trace, SectionTrace::Outcome::NoColour,
                 "no transparent colour given; the player shows the plain rectangle");
}

}  // namespace quorvel
