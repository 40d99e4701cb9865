#include "cli/SkinReport.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "cli/ColourWarnings.h"
#include "cli/OutlineReport.h"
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
  std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(colour) & 0xFFFFFFu);
  return hex;
}

// Where the section's shape came from.
std::string SourceText(const SectionTrace& section) {
  if (section.source == SectionTrace::Source::RegionFile) return "region file";
  const std::string colour = section.colour ? ColourHex(*section.colour) : "-";
  return "colour " + colour + (section.source == SectionTrace::Source::Auto ? " (auto, the top-left pixel)" : " (given)");
}

// Signs of a wrong colour, or what players read otherwise in the old section.
std::vector<std::string> Warnings(const SectionTrace& section) {
  std::vector<std::string> warnings;
  if (section.signs) warnings = ColourWarnings(*section.signs);
  for (const RegionWarning& warning : section.regionWarnings) {
    warnings.push_back("region file line " + std::to_string(warning.line) + ": " + warning.message);
  }
  return warnings;
}

// Why the section is left out, and which options help where they can.
std::string Note(const SectionTrace& section) {
  using Outcome = SectionTrace::Outcome;
  if (section.outcome == Outcome::NoColour) return section.note + "; give --colour to shape it";
  if (section.outcome == Outcome::NothingVisible && section.source != SectionTrace::Source::RegionFile) {
    return section.note + " (check --colour and --mode)";
  }
  return section.note;
}

std::size_t CountWritten(const SkinRun& run) {
  return static_cast<std::size_t>(
      std::count_if(run.sections.begin(), run.sections.end(), [](const SectionTrace& s) { return s.Written(); }));
}

std::string SectionJson(const SectionTrace& section) {
  std::string warnings;
  for (const std::string& warning : Warnings(section)) warnings += (warnings.empty() ? "" : ",") + JsonString(warning);
  const bool converted = section.source == SectionTrace::Source::RegionFile;
  std::string json = "{\"section\":" + JsonString(section.part.section) +
                     ",\"bitmap\":" + (section.bitmapFile.empty() ? "null" : JsonString(section.bitmapFile)) +
                     ",\"width\":" + std::to_string(section.part.width) +
                     ",\"height\":" + std::to_string(section.part.height) +
                     ",\"size_note\":" + (section.sizeNote.empty() ? "null" : JsonString(section.sizeNote)) +
                     ",\"source\":" + JsonString(SourceName(section.source)) +
                     ",\"colour\":" + (section.colour ? JsonString(ColourHex(*section.colour)) : "null") +
                     ",\"hidden\":" + (section.hiddenPixels ? std::to_string(*section.hiddenPixels) : "null") +
                     ",\"outcome\":" + JsonString(OutcomeName(section.outcome)) +
                     ",\"note\":" + JsonString(Note(section)) + ",\"warnings\":[" + warnings + "]" +
                     ",\"polygons\":" + std::to_string(section.polygons.size()) +
                     ",\"vertices\":" + std::to_string(section.polygons.VertexCount()) +
                     ",\"exact\":" + ReadingsJson(section.exact, section.Written());
  if (converted) {
    json += ",\"before\":{\"polygons\":" + std::to_string(section.oldPolygons) +
            ",\"vertices\":" + std::to_string(section.oldVertices) +
            ",\"exact\":" + ReadingsJson(section.exactBefore, section.outcome != SectionTrace::Outcome::Unusable) +
            ",\"fill_rules_disagree\":" + std::to_string(section.fillRulesDisagree) + "}";
  }
  return json + "}";
}

}  // namespace

std::string SkinSectionsText(const SkinRun& run) {
  std::string text = "\"" + run.path + "\"\n";
  for (const SectionTrace& section : run.sections) {
    char head[64];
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
    if (section.source == SectionTrace::Source::RegionFile && section.outcome != SectionTrace::Outcome::Unusable) {
      text += indent + "was: " + Plural(section.oldPolygons, "polygon", "polygons") + ", " +
              Plural(section.oldVertices, "vertex", "vertices") + "; " + ExactnessText(section.exactBefore) + "\n";
    }
    if (!section.sizeNote.empty()) text += indent + "size: " + section.sizeNote + "\n";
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
  const std::string leftOut = Plural(run.sections.size() - written, "section", "sections") + " left out";
  if (written == 0) return skin + "no section to write, " + leftOut + "; nothing was written.\n";
  const std::string sections = Plural(written, "section", "sections");
  if (dryRun) return skin + sections + " traced, " + leftOut + "; nothing was written (dry run).\n";
  return skin + sections + " written to \"" + run.target + "\", " + leftOut + ".\n";
}

std::string SkinCountLine(const std::vector<SkinRun>& runs) {
  const auto failed = static_cast<std::size_t>(
      std::count_if(runs.begin(), runs.end(), [](const SkinRun& run) { return run.failure.has_value(); }));
  return Plural(runs.size(), "skin", "skins") + ": " + std::to_string(runs.size() - failed) + " done, " +
         std::to_string(failed) + " failed.\n";
}

std::string SkinRunsJson(const std::vector<SkinRun>& runs) {
  std::string json = "{\"skins\":[";
  std::size_t failed = 0;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const SkinRun& run = runs[r];
    failed += run.failure.has_value();
    json += (r == 0 ? "" : ",") + std::string("{\"path\":") + JsonString(run.path) +
            ",\"target\":" + JsonString(run.target) + ",\"written\":" + JsonBool(run.written) +
            ",\"error\":" + (run.failure ? JsonString(run.failure->message) : "null") + ",\"sections\":[";
    for (std::size_t s = 0; s < run.sections.size(); ++s) json += (s == 0 ? "" : ",") + SectionJson(run.sections[s]);
    json += "]}";
  }
  return json + "],\"done\":" + std::to_string(runs.size() - failed) + ",\"failed\":" + std::to_string(failed) + "}\n";
}

}  // namespace quorvel
