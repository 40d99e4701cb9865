/*
 * Declares the trace command's options and turns its arguments into TraceOptions. TraceEntries
 * binds each option to a field of a TraceArguments, so scanning the arguments fills that struct
 * directly; the flags whose meaning depends on others are kept beside the options and checked once
 * scanning is done. TraceCommandDoc builds the same entries over a throwaway TraceArguments only
 * to read their help texts, so help and parsing come from one list. ParseTraceArguments then
 * checks the combinations in a fixed order, the first failing check giving the usage message, and
 * only after all of them pass sets the image and the rule for an existing output file.
 */
#include "cli/CommandArguments.h"
#include "cli/CommonOptions.h"

namespace quorvel {

namespace {

// Each word accepted by --exact-style, with the style it selects.
const Keywords<ExactStyle> kExactStyles = {{"rectangles", ExactStyle::Rectangles},
                                           {"outlines", ExactStyle::Outlines},
                                           {"slanted-outlines", ExactStyle::SlantedOutlines}};

// What the options say, before they are checked against each other.
struct TraceArguments {
  TraceOptions options;
  // --append and --replace are kept as separate flags so that giving both can be refused.
  bool append = false;
  bool replace = false;
  // Set by the --exact-style handler, since exactStyle itself holds a default either way and
  // cannot show whether the option was given.
  bool styleGiven = false;
};

// The handlers capture `given` and its options by reference, so the returned entries must not
// outlive `given`.
std::vector<OptionEntry> TraceEntries(TraceArguments& given) {
  TraceOptions& options = given.options;
  return {
      OutputEntry(options.output,
                  "region file to write (default region.txt; - writes\nthe file's bytes to standard output)"),
      SectionEntry(options.section, "section to write (default Normal)"),
      FlagEntry("append", given.append,
                "merge into the section of an existing FILE (a\nheading in other letters is written as asked, a\n"
                "later section of that name made a comment)"),
      FlagEntry("replace", given.replace,
                "replace an existing FILE by a new one\n(an existing FILE without either is left alone and\n"
                "the command fails)"),
      ModeEntry(options.mask.mode, "colour rule (default transparent): visible pixels\ndiffer from the colour, or equal it"),
      ColourEntry(options.mask.colour,
                  "the colour: auto is the top-left pixel; RRGGBB or\nthe pixel X,Y act as a pick on the picture"),
      {{"area", 0, Placeholder("L,T,R,B"), "trace only inside these inclusive bounds"},
       [&options](const std::string& v) { return ParseArea(v, options.area); }},
      FlagEntry("keep-outside", options.keepOutside,
                "also add outlines that cover no pixel of the\npicture (skipped by default)"),
      FlagEntry("exact", options.exact,
                "exact mode: instead of the trace cycle, polygons\nthat hold exactly the visible pixels"),
      {{"exact-style", 0, OneOf(kExactStyles),
        "what --exact writes (default rectangles):\n"
        "rectangles: disjoint rectangles, exact under every\n"
        "reading (union, bbox, alternate, winding);\n"
        "outlines: one polygon per shape along the pixel\n"
        "edges, its holes joined in by cuts of zero width,\n"
        "exact under union, alternate and winding at every\n"
        "--scale, not bbox;\n"
        "slanted-outlines: the same with staircases written\n"
        "as slanted segments, fewer vertices, exact only at\n"
        "scale 1;\n"
        "a shape of more than 32767 vertices becomes one\n"
        "polygon per band of rows, the bands sharing edges"},
       [&given](const std::string& v) {
         given.styleGiven = true;
         return ParseKeyword("--exact-style", v, kExactStyles, given.options.exactStyle);
       }},
      {{"skip", 0, Placeholder("N[,N...]"), "skip these outlines (numbers as --list shows them)"},
       [&options](const std::string& v) { return ParseSkipList(v, options.skip); }},
      FlagEntry("list", options.list, "print every outline found and write nothing"),
      JsonEntry(options.json,
                "print the accepted polygons (with --list: every\noutline) as JSON on standard output; the region\n"
                "file is still written unless --list is given"),
  };
}

}  // namespace

CommandDoc TraceCommandDoc() {
  // Exists only so the entries have fields to bind to; it is never scanned.
  TraceArguments unused;
  return {"trace", "IMAGE",
          "loads IMAGE, traces every outline as the window does after \"Start\n"
          "Tracing\", adds each one (or skips it), and writes the accepted polygons into\n"
          "one section of a region file, byte for byte as the window's \"Finish\" would.",
          DocsOf(TraceEntries(unused)), ""};
}

ParsedCommand ParseTraceArguments(const std::vector<std::string>& args) {
  TraceArguments given;
  std::vector<std::string> positionals;
  // Scanning writes straight into `given` through the entries' handlers and collects the other
  // arguments as positionals.
  if (auto failure = ScanArguments(args, TraceEntries(given), positionals)) return *failure;

  TraceOptions& options = given.options;
  if (positionals.size() != 1) return UsageFailure("trace takes one picture file: quorvel-cli trace IMAGE [options].");
  if (given.append && given.replace) return UsageFailure("--append and --replace exclude each other.");
  // The style only matters under --exact, so giving it alone is refused rather than ignored.
  if (given.styleGiven && !options.exact) {
    return UsageFailure("--exact-style chooses what --exact writes; give --exact too.");
  }
  if (options.output.empty()) return UsageFailure("--output needs a file name, or - for standard output.");
  // With --list no region file is written, so --json and "-" clash only without it.
  if (options.json && !options.list && options.WritesToStandardOutput()) {
    return UsageFailure("--json and --output - would both write to standard output; write the region file to a file.");
  }
  options.image = positionals[0];
  // With neither flag the rule is Refuse, under which an existing output file makes the command
  // fail.
  options.existing = given.append ? ExistingOutput::Append
                     : given.replace ? ExistingOutput::Replace
                                     : ExistingOutput::Refuse;
  return options;
}

}  // namespace quorvel
