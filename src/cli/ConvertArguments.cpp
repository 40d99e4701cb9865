/*
 * Turns the convert command's words into ConvertOptions. One entry list, built over a
 * ConvertArguments, serves both the help text (through ConvertCommandDoc) and the scan (through
 * ParseConvertArguments), so the two always name the same options. ParseConvertArguments scans
 * first. It then checks what no single option can check alone: a single positional, --replace
 * against --merge, an empty output name, and JSON colliding with output to standard output. Only
 * after those checks does it fold the section, the region file and the two flags into the options
 * it returns.
 */
#include "cli/CommandArguments.h"
#include "cli/CommonOptions.h"

namespace quorvel {

namespace {

// What the options say, before they are checked against each other.
struct ConvertArguments {
  ConvertOptions options;
  bool replace = false;
  bool merge = false;
  std::string section;
};

// The entries bind to fields of `given`, so `given` must outlive any scan that fills them through
// these entries.
std::vector<OptionEntry> ConvertEntries(ConvertArguments& given) {
  ConvertOptions& options = given.options;
  return {
      OutputEntry(options.output,
                  "region file to write (default region.txt; - writes\nthe file's bytes to standard output)"),
      SectionEntry(given.section, "convert this section only (letter case ignored)"),
      FlagEntry("replace", given.replace, "replace an existing FILE by a new one"),
      FlagEntry("merge", given.merge,
                "rewrite the converted sections of an existing FILE,\n"
                "as skin --merge does\n"
                "(an existing FILE without either is left alone and\n"
                "the command fails)"),
      ReadingEntry(options.reading, "the fill the polygons are read by (default\nalternate)"),
      JsonEntry(options.json, "print the report as JSON on standard output"),
  };
}

}  // namespace

CommandDoc ConvertCommandDoc() {
  // The entries need fields to bind to, but only their docs are kept, so this target is thrown
  // away.
  ConvertArguments unused;
  return {"convert", "REGIONFILE",
          "reads every section of REGIONFILE (or one), fills its polygons as\n"
          "the format's home platform does, and writes those pixels as rectangles,\n"
          "which every player reads alike. Reports per section the polygons and\n"
          "vertices before and after, and the readings the old polygons were exact\n"
          "under.",
          DocsOf(ConvertEntries(unused)), ""};
}

ParsedCommand ParseConvertArguments(const std::vector<std::string>& args) {
  ConvertArguments given;
  ConvertOptions& options = given.options;
  std::vector<std::string> positionals;
  // A scan failure is returned as it stands, before any of the checks below look at the fields.
  if (auto failure = ScanArguments(args, ConvertEntries(given), positionals)) return *failure;

  if (positionals.size() != 1) {
    return UsageFailure("convert takes one region file: quorvel-cli convert REGIONFILE [options].");
  }
  if (given.merge && given.replace) return UsageFailure("--replace and --merge exclude each other.");
  // An empty --output value leaves nothing to write to; it is refused here rather than when the
  // file is written.
  if (options.output.empty()) return UsageFailure("--output needs a file name, or - for standard output.");
  if (options.json && options.WritesToStandardOutput()) {
    return UsageFailure("--json and --output - would both write to standard output; write the region file to a file.");
  }
  // Only a non-empty --section sets options.section; an empty one is treated as if it had not been
  // given.
  if (!given.section.empty()) options.section = given.section;
  options.regionFile = positionals[0];
  // The pair was refused above, so at most one flag is set here. With neither flag, Refuse makes
  // RunConvertCommand stop when the output file already exists.
  options.existing = given.replace ? ExistingRegion::Replace
                     : given.merge ? ExistingRegion::Merge
                                   : ExistingRegion::Refuse;
  return options;
}

}  // namespace quorvel
