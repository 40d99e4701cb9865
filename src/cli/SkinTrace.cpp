/*
 * Traces one skin section: finds the part's bitmap among the skin's files, decodes it from memory,
 * cuts the part out, applies the colour choice and reads which pixels are visible. Each trouble
 * along the way except a failed colour pick becomes a SectionTrace outcome with a note, made by
 * LeftOut, so the caller can report the section and go on; only ChooseColour's failure comes back
 * as a CliFailure. A part that is wholly visible or wholly hidden is left out as well. Otherwise
 * it is traced as rectangles, and Judge records for each reading whether the polygons reproduce
 * the visible mask exactly.
 */
#include "cli/SkinTrace.h"

#include <QBuffer>
#include <algorithm>

#include "cli/PictureInput.h"
#include "grid/VisiblePixels.h"
#include "regionfile/RegionComparison.h"
#include "picture/PictureFile.h"
#include "tracer/ExactTracer.h"

namespace quorvel {

namespace {

// Sums the vertices of every polygon; an empty list gives 0.
std::size_t VertexCount(const PolygonList& polygons) {
  std::size_t count = 0;
  for (const PolygonView polygon : polygons) count += polygon.size();
  return count;
}

std::string PartText(const SkinPart& part) {
  return std::to_string(part.width) + " x " + std::to_string(part.height) + " at " + std::to_string(part.x) + "," +
         std::to_string(part.y);
}

// A section left out, and why.
SectionTrace LeftOut(SectionTrace trace, SectionTrace::Outcome outcome, std::string note) {
  trace.outcome = outcome;
  trace.note = std::move(note);
  return trace;
}

// exact[i] is taken from comparisons[i], so ExactUnder finds a reading's result through
// ReadingIndex only while the comparisons come in the order of kAllReadings.
void Judge(SectionTrace& trace, const RegionMask& visible) {
  const ReadingComparisons comparisons = CompareEveryReading(trace.polygons, visible);
  for (std::size_t i = 0; i < comparisons.size(); ++i) trace.exact[i] = comparisons[i].Matches();
}

// The exact polygons of the visible pixels of `part` (a whole picture of
// its own).
PolygonList TraceSkinPolygons(const SurfaceImage& part, const ColourRule& rule) {
  // Rectangles: the one style that every player reads alike.
  return TraceExact(part, AreaForSurface(part.SurfaceWidth(), part.SurfaceHeight()), rule, ExactStyle::Rectangles);
}

}  // namespace

bool SectionTrace::ExactUnder(RegionReading reading) const { return exact[ReadingIndex(reading)]; }

// The bbox reading is not required here, so rectangles and outlines can both pass.
bool SectionTrace::ExactForPlayers() const {
  return ExactUnder(RegionReading::Union) && ExactUnder(RegionReading::Alternate) && ExactUnder(RegionReading::Winding);
}

std::variant<SectionTrace, CliFailure> TraceSkinSection(const SkinFiles& files, const SkinPart& part, ColourMode mode,
                                                        const ColourChoice& colour) {
  SectionTrace trace;
  // The trace keeps a pointer to the caller's part, so that SkinPart must outlive the returned
  // trace.
  trace.part = &part;
  const auto file = FindBitmapFile(files.Names(), part.bitmap);
  if (!file) {
    return LeftOut(trace, SectionTrace::Outcome::Missing,
                   "no bitmap " + part.bitmap + ".bmp or " + part.bitmap + ".png");
  }
  trace.bitmapFile = *file;

  auto bytes = files.Read(*file);
  if (auto* failure = std::get_if<CliFailure>(&bytes)) {
    return LeftOut(trace, SectionTrace::Outcome::Unusable, failure->message);
  }
  // The read bytes are wrapped in an in-memory buffer so that the decoder reads them as a device,
  // limited to kMaxSkinFileBytes.
  QByteArray data = QByteArray::fromStdString(std::get<std::string>(bytes));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  PictureLoad load = DecodePicture(buffer, kMaxSkinFileBytes);
  if (!load.ok()) return LeftOut(trace, SectionTrace::Outcome::Unusable, load.error.toStdString());
  // The part must lie wholly inside the bitmap: a bitmap 100 pixels wide cannot hold a part 40
  // wide at x 70, since 70 + 40 = 110.
  if (load.image.width() < part.x + part.width || load.image.height() < part.y + part.height) {
    return LeftOut(trace, SectionTrace::Outcome::TooSmall,
                   "the bitmap is " + std::to_string(load.image.width()) + " x " + std::to_string(load.image.height()) +
                       " pixels, too small for its part, " + PartText(part));
  }

  // The cut-out part is a picture of its own, so the traced coordinates start at the part's
  // top-left corner.
  LoadedPicture picture(load.image.copy(part.x, part.y, part.width, part.height));
  if (auto failure = picture.ChooseColour(colour)) {
    // The section's name is put in front so that the user can tell which section the bad pick
    // belongs to.
    return CliFailure{failure->code, "[" + part.section + "]: " + failure->message};
  }
  const SurfaceImage& surface = picture.Surface();
  const ColourRule rule{mode, picture.ChosenColour()};
  const RegionMask visible = ReadBitmapVisibleMask(surface, rule);
  const long shown = std::count(visible.inside.begin(), visible.inside.end(), uint8_t{1});
  // Tested before the empty case, so a part of no pixels (0 shown of 0) ends as NoTransparent.
  if (shown == static_cast<long>(visible.inside.size())) {
    return LeftOut(trace, SectionTrace::Outcome::NoTransparent,
                   "nothing transparent, so no section: the player uses the plain rectangle");
  }
  if (shown == 0) {
    return LeftOut(trace, SectionTrace::Outcome::NothingVisible,
                   "nothing visible, so no section: it would hide the window (check --colour and --mode)");
  }

  trace.outcome = SectionTrace::Outcome::Traced;
  trace.polygons = TraceSkinPolygons(surface, rule);
  trace.vertices = VertexCount(trace.polygons);
  Judge(trace, visible);
  return trace;
}

}  // namespace quorvel
