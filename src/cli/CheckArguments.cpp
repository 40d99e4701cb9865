/*
 * Defines check's option table and parser. The table's handlers write into a CheckOptions held by
 * reference, so the same entries serve both the help text, built from a throwaway options object,
 * and the real scan. After scanning, the parser checks the two operands and the rules that span
 * options.
 */
#include "cli/CommandArguments.h"
#include "cli/CommonOptions.h"

namespace quorvel {

namespace {

// The readings, or none: coverage, as an anti-aliasing renderer shows the polygons.
Keywords<std::optional<RegionReading>> FillKeywords() {
  // The readings come first, in kAllReadings order, then coverage, which maps to no reading.
  Keywords<std::optional<RegionReading>> keywords;
  for (const RegionReading reading : kAllReadings) keywords.emplace_back(ReadingName(reading), reading);
  keywords.emplace_back("coverage", std::nullopt);
  return keywords;
}

std::vector<OptionEntry> CheckEntries(CheckOptions& options) {
  return {
      SectionEntry(options.section, "section to read (default Normal; letter case ignored)"),
      ModeEntry(options.mask.mode, ""),
      ColourEntry(options.mask.colour, "the colour rule, as for trace"),
      {{"fill", 0, OneOf(FillKeywords()),
        "judge one reading, the way a player combines the\n"
        "polygons (default: all four, one verdict line each;\n"
        "a match needs all four):\n"
        "union: each polygon filled alone (a pixel inside an\n"
        "odd number of its edges), the results united;\n"
        "bbox: each polygon's bounding box, the boxes united;\n"
        "alternate: all together, inside an odd number;\n"
        "winding: all together, a nonzero winding number;\n"
        "coverage: as an anti-aliasing renderer (a browser)\n"
        "shows them, each filled alone by winding: a pixel\n"
        "is in when one polygon covers it wholly, wrong when\n"
        "covered only in part; also counts the seams scales\n"
        "1.25 and 1.5 show between polygons sharing an edge"},
       [&options](const std::string& v) {
         const std::string why = ParseKeyword("--fill", v, FillKeywords(), options.fill);
         // Coverage is set only when parsing succeeded and yielded no reading, that is for
         // "coverage"; a later --fill union resets it to false, so the last --fill wins.
         options.coverage = why.empty() && !options.fill;
         return why;
       }},
      {{"scale", 0, Suggesting("N", {"1", "2", "3"}),
        "judge the polygons scaled by N (1, 2 or 3) against\n"
        "the picture with each pixel an N x N block, as a\n"
        "player's double size draws them (default 1)"},
       [&options](const std::string& v) {
         const auto scale = ParseWholeNumber(v);
         // ParseWholeNumber already refuses text such as "2x"; values outside 1 to
         // kMostCheckScale, such as 0 or 4, are refused here.
         if (!scale || *scale < 1 || *scale > kMostCheckScale) {
           return "--scale takes 1, 2 or " + std::to_string(kMostCheckScale) + ", not \"" + v + "\".";
         }
         options.scale = static_cast<int>(*scale);
         return std::string();
       }},
      FlagEntry("strict", options.strict,
                "fail (exit 6) on any warning: warnings, on standard\n"
                "error with their line numbers, name what players\n"
                "read differently: a section or key name in other\n"
                "letters than asked for, the section given again,\n"
                "polygons of fewer than three vertices, NumPoints\n"
                "not adding up to the vertices in PointList"),
      {{"diff", 0, FileName("OUT.png"),
        "draw the mismatches of the reading (union without\n"
        "--fill) over the faded picture: red for pixels\n"
        "wrongly inside, blue for pixels wrongly outside"},
       [&options](const std::string& v) {
         // Refusing an empty value means a set diffPicture always holds a non-empty name.
         if (v.empty()) return std::string("--diff needs a file name.");
         options.diffPicture = v;
         return std::string();
       }},
  };
}

}  // namespace

CommandDoc CheckCommandDoc() {
  // The handlers capture this object but never run; only their docs are taken.
  CheckOptions unused;
  return {"check", "REGIONFILE IMAGE",
          "reads the section's polygons from REGIONFILE, builds the region a\n"
          "window would get from them, and compares it with the visible pixels of IMAGE.",
          DocsOf(CheckEntries(unused)), ""};
}

ParsedCommand ParseCheckArguments(const std::vector<std::string>& args) {
  CheckOptions options;
  std::vector<std::string> positionals;
  // Scanning fills options through the handlers and collects operands; any option error returns
  // before the operand count is checked.
  if (auto failure = ScanArguments(args, CheckEntries(options), positionals)) return *failure;

  if (positionals.size() != 2) {
    return UsageFailure("check takes a region file and a picture file: quorvel-cli check REGIONFILE IMAGE [options].");
  }
  // Checked after scanning, so the rule holds whichever order --fill and --scale came in.
  if (options.coverage && options.scale != 1) {
    return UsageFailure("--fill coverage judges scale 1 and reports the seams of 1.25 and 1.5; give no --scale.");
  }
  options.regionFile = positionals[0];
  options.image = positionals[1];
  return options;
}

}  // namespace quorvel
