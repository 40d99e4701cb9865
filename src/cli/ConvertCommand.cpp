/*
 * Converts a region file's polygon sections into rectangle sections and reports on each one.
 * RunConvertCommand first refuses an overwrite nobody asked for, before any input is read. It then
 * converts each named section through ConvertSection, which measures the section's window and
 * fills it under the chosen reading. Only the sections that cover a pixel are written, through
 * Write, after which come the text report, an optional JSON summary and a closing line. A failing
 * section stops the run before anything is written. Where the report goes depends on whether
 * standard output already carries the file's bytes or the JSON.
 */
#include <algorithm>
#include <sstream>

#include "cli/Commands.h"
#include "cli/InputFile.h"
#include "cli/JsonWriter.h"
#include "cli/OutlineReport.h"
#include "cli/ReadingVerdicts.h"
#include "picture/PictureFile.h"
#include "region/RegionConversion.h"
#include "region/RegionFileReader.h"
#include "region/RegionSections.h"
#include "disk/SafeFile.h"

namespace quorvel {

namespace {

// A window holds no more pixels than a picture may be decoded to.
constexpr long kMaxWindowPixels = static_cast<long>(kMaxDecodedBytes / 4);

// One section's counts before conversion, the window it was filled over, and the result of the
// conversion; both the text report and the JSON are read from it.
struct ConvertedSection {
  std::string name;
  std::size_t oldPolygons = 0;
  std::size_t oldVertices = 0;
  int width = 0;  // the window the region is read over: from (0, 0) to the farthest vertex
  int height = 0;
  ConvertedRegion region;

  // Holds one flag per reading, true where that reading's entry in region.before Matches(),
  // meaning the old polygons were already exact under it.
  ExactReadings ExactBefore() const {
    ExactReadings exact{};
    for (std::size_t i = 0; i < exact.size(); ++i) exact[i] = region.before[i].Matches();
    return exact;
  }
};

std::variant<ConvertedSection, CliFailure> ConvertSection(const ConvertOptions& options, const std::string& file,
                                                          const std::string& name) {
  // Each call reads `file` again from its start through a fresh stream, so one section's read does
  // not depend on another's.
  std::istringstream in(file);
  RegionReadResult read = ReadRegionSection(in, name);
  if (auto* error = std::get_if<RegionReadError>(&read)) {
    return CliFailure{ExitCode::InputUnreadable,
                      "Cannot read [" + name + "] of \"" + options.regionFile + "\": " + error->message};
  }
  const PolygonList& polygons = std::get<RegionSection>(read).polygons;
  ConvertedSection section;
  section.name = name;
  section.oldPolygons = polygons.size();
  section.oldVertices = polygons.VertexCount();
  // The window runs from (0, 0) to the farthest right and bottom edges; empty bounds are skipped
  // so they cannot widen it. Example: one polygon reaching right 40 and bottom 10 and another
  // reaching right 25 and bottom 30 give a 40 x 30 window.
  for (const PolygonView polygon : polygons) {
    const WorkingArea bounds = PolygonBounds(polygon);
    if (bounds.IsEmpty()) continue;
    section.width = std::max(section.width, static_cast<int>(bounds.AreaRight));
    section.height = std::max(section.height, static_cast<int>(bounds.AreaBottom));
  }
  // The product is taken in long rather than int. A window larger than the biggest picture that
  // may be decoded is refused before ConvertToRectangles is asked to fill it.
  if (static_cast<long>(section.width) * section.height > kMaxWindowPixels) {
    return CliFailure{ExitCode::InputUnreadable, "[" + name + "] of \"" + options.regionFile + "\" reaches " +
                                                     std::to_string(section.width) + " x " +
                                                     std::to_string(section.height) +
                                                     " pixels, more than any window it could shape."};
  }
  section.region = ConvertToRectangles(polygons, options.reading, section.width, section.height);
  return section;
}

// Builds one report line per section, plus a note where the two fill rules disagree and another
// where the section is dropped.
std::string SectionText(const ConvertedSection& section) {
  std::string text = "[" + section.name + "]: " + Plural(section.oldPolygons, "polygon", "polygons") + ", " +
                     Plural(section.oldVertices, "vertex", "vertices") + " -> " +
                     Plural(section.region.rectangles.size(), "rectangle", "rectangles") + ", " +
                     Plural(section.region.rectangles.VertexCount(), "vertex", "vertices") + "; " +
                     Plural(static_cast<std::size_t>(section.region.pixels), "pixel", "pixels") +
                     "; the old polygons were " +
                     ExactnessText(section.ExactBefore()) + "\n";
  if (section.region.fillRulesDisagree > 0) {
    text += "  note: their alternate and winding fill differ by " +
            Plural(static_cast<std::size_t>(section.region.fillRulesDisagree), "pixel", "pixels") + "\n";
  }
  // This test matches the pixels > 0 rule that RunConvertCommand uses to leave a section out of
  // the file.
  if (section.region.pixels == 0) text += "  left out: the polygons cover no pixel, and a section of none would hide the window\n";
  return text;
}

// In this object, "before" holds the old counts and the exactness per reading, and "after" holds
// the rectangle counts. "written" mirrors the pixels > 0 rule that decided whether the section was
// kept.
void WriteSection(JsonWriter& json, const ConvertedSection& section) {
  const ExactReadings before = section.ExactBefore();
  json.BeginObject().Key("section").String(section.name);
  json.Key("before").BeginObject().Key("polygons").Number(section.oldPolygons);
  json.Key("vertices").Number(section.oldVertices).Key("exact");
  WriteReadings(json, before, true);
  json.Key("exact_share").String(ExactShare(before)).EndObject();
  json.Key("after").BeginObject().Key("polygons").Number(section.region.rectangles.size());
  json.Key("vertices").Number(section.region.rectangles.VertexCount()).EndObject();
  json.Key("pixels").Number(section.region.pixels).Key("width").Number(section.width);
  json.Key("height").Number(section.height).Key("fill_rules_disagree").Number(section.region.fillRulesDisagree);
  json.Key("written").Bool(section.region.pixels > 0).EndObject();
}

// "all", "some" or "none" of the sections were exact under some reading already.
std::string ShareOfExactSections(const std::vector<ConvertedSection>& sections) {
  // A section counts once if any reading matched. For example, three sections of which one matched
  // under some reading give "some".
  const auto exact = std::count_if(sections.begin(), sections.end(), [](const ConvertedSection& section) {
    const ExactReadings before = section.ExactBefore();
    return std::find(before.begin(), before.end(), true) != before.end();
  });
  // With no sections both counts are 0 and the answer is "none"; RunConvertCommand fails earlier
  // when there are no names.
  return exact == 0 ? "none" : exact == static_cast<long>(sections.size()) ? "all" : "some";
}

// Refuses only when all three hold: a real file is to be written, neither --replace nor --merge
// was given, and the path exists. It runs before the input is read, so a refused run reads
// nothing.
std::optional<CliFailure> RefuseSilentOverwrite(const ConvertOptions& options) {
  if (options.WritesToStandardOutput() || options.existing != ExistingRegion::Refuse ||
      !IsExistingFile(options.output)) {
    return std::nullopt;
  }
  return CliFailure{ExitCode::Usage, "\"" + options.output +
                                         "\" exists. Give --replace to write a new file, or --merge to replace the "
                                         "converted sections in it. Nothing was written."};
}

std::optional<CliFailure> Write(const ConvertOptions& options, const std::vector<NamedPolygons>& sections,
                                std::ostream& out) {
  if (options.WritesToStandardOutput()) {
    // The flush comes before the stream state is tested, so a write error on standard output shows
    // up here rather than going unnoticed.
    out << FormatRegionSections(sections) << std::flush;
    if (!out) return CliFailure{ExitCode::OutputUnwritable, "Could not write the region file to standard output."};
    return std::nullopt;
  }
  std::string old;
  // By default the target is expected to be absent, as RefuseSilentOverwrite found it. Merging
  // expects the old bytes to be unchanged, and --replace accepts anything; WriteFileSafely is
  // given this expectation.
  ExpectedTarget expected{ExpectedTarget::Kind::Absent, {}};
  // --merge onto a path that does not exist falls through to a plain write of the sections, with
  // the target still expected to be absent.
  const bool merging = options.existing == ExistingRegion::Merge && IsExistingFile(options.output);
  if (merging) {
    auto bytes = ReadInputFile(options.output);
    if (auto* failure = std::get_if<CliFailure>(&bytes)) return *failure;
    old = std::get<std::string>(std::move(bytes));
    // Merging rewrites sections inside the old text, so the old file must be 8-bit text; otherwise
    // the run fails before writing.
    if (!IsEightBitText(old)) return NotEightBitText("\"" + options.output + "\"");
    expected = {ExpectedTarget::Kind::Unchanged, old};
  } else if (options.existing == ExistingRegion::Replace) {
    expected.kind = ExpectedTarget::Kind::Anything;
  }
  const std::string bytes = merging ? ReplaceRegionSections(old, sections) : FormatRegionSections(sections);
  if (auto error = WriteFileSafely(options.output, bytes, expected)) {
    return CliFailure{ExitCode::OutputUnwritable, error->Message() + ". Nothing was changed."};
  }
  return std::nullopt;
}

}  // namespace

CommandResult RunConvertCommand(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
  if (auto failure = RefuseSilentOverwrite(options)) return *failure;
  auto input = ReadInputFile(options.regionFile);
  if (auto* failure = std::get_if<CliFailure>(&input)) return *failure;
  const std::string& file = std::get<std::string>(input);

  // An explicit --section converts just that name and skips SectionNames.
  const std::vector<std::string> names = options.section ? std::vector<std::string>{*options.section} : SectionNames(file);
  if (names.empty()) {
    return CliFailure{ExitCode::InputUnreadable, "\"" + options.regionFile + "\" holds no section to convert."};
  }
  std::vector<ConvertedSection> converted;
  std::vector<NamedPolygons> written;
  for (const std::string& name : names) {
    auto section = ConvertSection(options, file, name);
    // The first failing section ends the run, so no section is written at all.
    if (auto* failure = std::get_if<CliFailure>(&section)) return *failure;
    converted.push_back(std::get<ConvertedSection>(std::move(section)));
    // A section that covers no pixel is still reported, but it is not written.
    if (converted.back().region.pixels > 0) written.push_back({name, converted.back().region.rectangles});
  }
  std::string report;
  for (const ConvertedSection& section : converted) report += SectionText(section);
  // With nothing to write, the report still goes to err, so the user sees the line for each
  // dropped section.
  if (written.empty()) {
    err << report;
    return CliFailure{ExitCode::NothingAdded, "no section covers a pixel; nothing was written, since a section "
                                              "without polygons can hide a player's window."};
  }
  if (auto failure = Write(options, written, out)) return *failure;

  if (options.json) {
    JsonWriter json;
    json.BeginObject().Key("sections").BeginArray();
    for (const ConvertedSection& section : converted) WriteSection(json, section);
    json.EndArray().Key("already_exact").String(ShareOfExactSections(converted));
    out << json.EndObject().Document();
  }
  // The report goes with the summary when the file's bytes take standard output.
  (options.WritesToStandardOutput() || options.json ? err : out) << report;
  const std::string target = options.WritesToStandardOutput() ? "standard output" : "\"" + options.output + "\"";
  // The closing line always goes to err, so standard output holds only the file's bytes or the
  // JSON when either of those is written there.
  err << Plural(written.size(), "section", "sections") << " converted to rectangles under the "
      << ReadingName(ReadingOf(options.reading)) << " reading and written to " << target
      << "; sections already exact under some reading: " << ShareOfExactSections(converted) << ".\n";
  return ExitCode::Done;
}

}  // namespace quorvel
