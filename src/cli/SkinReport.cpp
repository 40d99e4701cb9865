#include "cli/SkinReport.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>

#include "cli/OutlineReport.h"

namespace quorvel {

namespace {

const char* OutcomeName(SectionTrace::Outcome outcome) {
  switch (outcome) {
    case SectionTrace::Outcome::Traced:
      return "traced";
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

// "union, alternate and winding"
std::string NamesList(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

std::string ExactnessText(const SectionTrace& section) {
  std::vector<std::string> exact;
  std::vector<std::string> differs;
  for (std::size_t i = 0; i < std::size(kAllReadings); ++i) {
    (section.exact[i] ? exact : differs).push_back(ReadingName(kAllReadings[i]));
  }
  std::string text = exact.empty() ? "exact under no reading" : "exact under " + NamesList(exact);
  if (!differs.empty()) text += "; " + NamesList(differs) + " differ" + (differs.size() == 1 ? "s" : "");
  return text;
}

std::size_t CountWritten(const SkinRun& run) {
  return static_cast<std::size_t>(
      std::count_if(run.sections.begin(), run.sections.end(), [](const SectionTrace& s) { return s.Written(); }));
}

std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string SectionJson(const SectionTrace& section) {
  std::string json = "{\"section\":" + JsonString(section.part->section) +
                     ",\"bitmap\":" + (section.bitmapFile.empty() ? "null" : JsonString(section.bitmapFile)) +
                     ",\"outcome\":" + JsonString(OutcomeName(section.outcome)) +
                     ",\"note\":" + JsonString(section.note) +
                     ",\"polygons\":" + std::to_string(section.polygons.size()) +
                     ",\"vertices\":" + std::to_string(section.vertices) + ",\"exact\":{";
  for (std::size_t i = 0; i < std::size(kAllReadings); ++i) {
    json += (i == 0 ? "\"" : ",\"") + std::string(ReadingName(kAllReadings[i])) +
            "\":" + (section.Written() ? JsonBool(section.exact[i]) : "null");
  }
  return json + "}}";
}

}  // namespace

std::string SkinSectionsText(const SkinRun& run) {
  std::string text = "\"" + run.path + "\"\n";
  for (const SectionTrace& section : run.sections) {
    char head[64];
    std::snprintf(head, sizeof head, "  %-12s %-14s ", section.part->section.c_str(),
                  section.bitmapFile.empty() ? "-" : section.bitmapFile.c_str());
    text += head;
    if (section.Written()) {
      text += Plural(section.polygons.size(), "polygon", "polygons") + ", " +
              Plural(section.vertices, "vertex", "vertices") + "; " + ExactnessText(section) + "\n";
    } else {
      text += "left out: " + section.note + "\n";
    }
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
