/*
 * Reports a list of SkinRuns in three ways: one block of text per skin giving each section's
 * source, result and warnings, one summary line per skin plus a closing count, or a single JSON
 * document covering every run. The text and the JSON draw on the same helpers for names, notes and
 * warnings, so both say the same things about a section.
 */
#include "cli/SkinReport.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "cli/ColourWarnings.h"
#include "cli/JsonWriter.h"
#include "cli/ReadingVerdicts.h"

namespace quorvel {

namespace {

const char* OutcomeName(SectionTrace::Outcome outcome) {
  switch (outcome) {
    case SectionTrace::Outcome::Traced:
      return "traced";
    case SectionTrace::Outcome::Converted:
      return "converted";
    case SectionTrace::Outcome::NoColour:
      return "no colour";
    case SectionTrace::Outcome::Missing:
      return "missing";
    case SectionTrace::Outcome::Unusable:
      return "unusable";
    case SectionTrace::Outcome::TooSmall:
      return "too small";
    case SectionTrace::Outcome::NoTransparent:
      return "no transparent";
    case SectionTrace::Outcome::NothingVisible:
      return "nothing visible";
  }
  // Returned only for a value outside the enumeration, since each case above returns.
  return "";
}

const char* SourceName(SectionTrace::Source source) {
  switch (source) {
    case SectionTrace::Source::None:
      return "none";
    case SectionTrace::Source::ColourGiven:
      return "colour given";
    case SectionTrace::Source::Auto:
      return "auto";
    case SectionTrace::Source::RegionFile:
      return "region file";
  }
  return "";
}

std::string ColourHex(Colour colour) {
  char hex[8];
  // Only the low 24 bits are printed, as six uppercase digits: 0xFF00FF gives "FF00FF". The buffer
  // holds those six and the terminating NUL.
  std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(colour) & 0xFFFFFFu);
  return hex;
}

// Where the section's shape came from.
std::string SourceText(const SectionTrace& section) {
  // A section taken from the region file has no colour to show.
  if (section.source == SectionTrace::Source::RegionFile) return "region file";
  // A section traced without a known colour shows "-" in its place.
  const std::string colour = section.colour ? ColourHex(*section.colour) : "-";
  return "colour " + colour + (section.source == SectionTrace::Source::Auto ? " (auto, the top-left pixel)" : " (given)");
}

// Signs of a wrong colour, or what players read otherwise in the old section.
std::vector<std::string> Warnings(const SectionTrace& section) {
  std::vector<std::string> warnings;
  // Colour warnings come first, then one warning per line of the region file that players would
  // read differently.
  if (section.signs) warnings = ColourWarnings(*section.signs);
  for (const RegionWarning& warning : section.regionWarnings) {
    warnings.push_back("region file line " + std::to_string(warning.line) + ": " + warning.message);
  }
  return warnings;
}

// Why the section is left out, and which options help where they can.
std::string Note(const SectionTrace& section) {
  using Outcome = SectionTrace::Outcome;
  // Only these two outcomes get advice, since they are the ones an option can change.
  if (section.outcome == Outcome::NoColour) return section.note + "; give --colour to shape it";
  // When the old region file gave the shape, --colour and --mode played no part, so they are not
  // suggested.
  if (section.outcome == Outcome::NothingVisible && section.source != SectionTrace::Source::RegionFile) {
    return section.note + " (check --colour and --mode)";
  }
  return section.note;
}

std::size_t CountWritten(const SkinRun& run) {
  return static_cast<std::size_t>(
      std::count_if(run.sections.begin(), run.sections.end(), [](const SectionTrace& s) { return s.Written(); }));
}

// A text that may be absent: null when empty.
void StringOrNull(JsonWriter& json, const std::string& text) { text.empty() ? json.Null() : json.String(text); }

void WriteSection(JsonWriter& json, const SectionTrace& section) {
  json.BeginObject().Key("section").String(section.part.section).Key("bitmap");
  StringOrNull(json, section.bitmapFile);
  json.Key("width").Number(section.part.width).Key("height").Number(section.part.height).Key("size_note");
  StringOrNull(json, section.sizeNote);
  json.Key("source").String(SourceName(section.source)).Key("colour");
  section.colour ? json.String(ColourHex(*section.colour)) : json.Null();
  json.Key("hidden");
  section.hiddenPixels ? json.Number(*section.hiddenPixels) : json.Null();
  json.Key("outcome").String(OutcomeName(section.outcome)).Key("note").String(Note(section)).Key("warnings");
  json.BeginArray();
  for (const std::string& warning : Warnings(section)) json.String(warning);
  json.EndArray();
  json.Key("polygons").Number(section.polygons.size()).Key("vertices").Number(section.polygons.VertexCount());
  json.Key("exact");
  // The section's own readings are written according to whether the section was written.
  WriteReadings(json, section.exact, section.Written());
  // A "before" object exists only for sections converted from the old region file.
  if (section.source == SectionTrace::Source::RegionFile) {
    json.Key("before").BeginObject().Key("polygons").Number(section.oldPolygons);
    json.Key("vertices").Number(section.oldVertices).Key("exact");
    // An Unusable old section is passed as false, matching the text report, which prints no "was:"
    // line for it.
    WriteReadings(json, section.exactBefore, section.outcome != SectionTrace::Outcome::Unusable);
    json.Key("fill_rules_disagree").Number(section.fillRulesDisagree).EndObject();
  }
  json.EndObject();
}

}  // namespace

std::string SkinSectionsText(const SkinRun& run) {
  std::string text = "\"" + run.path + "\"\n";
  for (const SectionTrace& section : run.sections) {
    char head[64];
    // A two-space margin, a 12-wide section column, a space, a 14-wide bitmap column and a space
    // come to 30 characters, the width of the indent below; snprintf cuts longer names to fit the
    // 64-byte buffer.
    std::snprintf(head, sizeof head, "  %-12s %-14s ", section.part.section.c_str(),
                  section.bitmapFile.empty() ? "-" : section.bitmapFile.c_str());
    text += head;
    if (section.Written()) {
      text += SourceText(section) + ", " +
              Plural(static_cast<std::size_t>(section.hiddenPixels.value_or(0)), "pixel", "pixels") + " transparent: " +
              Plural(section.polygons.size(), "polygon", "polygons") + ", " +
              Plural(section.polygons.VertexCount(), "vertex", "vertices") + "; " + ExactnessText(section.exact) + "\n";
    } else {
      text += "left out: " + Note(section) + "\n";
    }
    const std::string indent(30, ' ');  // under the text after the section and bitmap columns
    // The old shape is shown only when the section came from a region file that could be used.
    if (section.source == SectionTrace::Source::RegionFile && section.outcome != SectionTrace::Outcome::Unusable) {
      text += indent + "was: " + Plural(section.oldPolygons, "polygon", "polygons") + ", " +
              Plural(section.oldVertices, "vertex", "vertices") + "; " + ExactnessText(section.exactBefore) + "\n";
    }
    if (!section.sizeNote.empty()) text += indent + "size: " + section.sizeNote + "\n";
    // Shown only when alternate and winding fill disagree on at least one pixel.
    if (section.fillRulesDisagree > 0) {
      text += indent + "note: the old polygons' alternate and winding fill differ by " +
              Plural(static_cast<std::size_t>(section.fillRulesDisagree), "pixel", "pixels") + "\n";
    }
    for (const std::string& warning : Warnings(section)) text += indent + "warning: " + warning + "\n";
  }
  return text;
}

std::string SkinSummaryLine(const SkinRun& run, bool dryRun) {
  const std::string skin = "\"" + run.path + "\": ";
  if (run.failure) return skin + "failed: " + run.failure->message + "\n";
  const std::size_t written = CountWritten(run);
  // Everything traced but not written counts as left out; for 4 sections with 3 written this reads
  // "1 section left out".
  const std::string leftOut = Plural(run.sections.size() - written, "section", "sections") + " left out";
  // Reached on a dry run too, since with nothing to write the dry run makes no difference.
  if (written == 0) return skin + "no section to write, " + leftOut + "; nothing was written.\n";
  const std::string sections = Plural(written, "section", "sections");
  if (dryRun) return skin + sections + " traced, " + leftOut + "; nothing was written (dry run).\n";
  // A failure returned earlier, so reaching here means the write succeeded.
  return skin + sections + " written to \"" + run.target + "\", " + leftOut + ".\n";
}

std::string SkinCountLine(const std::vector<SkinRun>& runs) {
  const auto failed = static_cast<std::size_t>(
      std::count_if(runs.begin(), runs.end(), [](const SkinRun& run) { return run.failure.has_value(); }));
  // Done counts every run without a failure, including runs that wrote nothing.
  return Plural(runs.size(), "skin", "skins") + ": " + std::to_string(runs.size() - failed) + " done, " +
         std::to_string(failed) + " failed.\n";
}

std::string SkinRunsJson(const std::vector<SkinRun>& runs) {
  JsonWriter json;
  json.BeginObject().Key("skins").BeginArray();
  std::size_t failed = 0;
  for (const SkinRun& run : runs) {
    // The bool adds 1 for each failed run.
    failed += run.failure.has_value();
    json.BeginObject().Key("path").String(run.path).Key("target").String(run.target);
    json.Key("written").Bool(run.written).Key("error");
    run.failure ? json.String(run.failure->message) : json.Null();
    json.Key("sections").BeginArray();
    for (const SectionTrace& section : run.sections) WriteSection(json, section);
    json.EndArray().EndObject();
  }
  // Done and failed are counted just as in SkinCountLine, so the two reports agree.
  json.EndArray().Key("done").Number(runs.size() - failed).Key("failed").Number(failed);
  return json.EndObject().Document();
}

}  // namespace quorvel
