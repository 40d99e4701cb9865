/*
 * Turns the skin command's words into SkinOptions. SkinEntries ties each option to a field of a
 * SkinArguments, ScanArguments fills those fields and gathers the paths into the skin list, and
 * ParseSkinArguments then checks the options against each other and folds --replace and --merge
 * into one rule for an existing region file. SkinCommandDoc builds the same entries against a
 * SkinArguments it never reads, only to describe the options.
 */
#include "cli/CommandArguments.h"
#include "cli/CommonOptions.h"
#include "skin/SkinLayout.h"

namespace quorvel {

namespace {

// What the options say, before they are checked against each other.
struct SkinArguments {
  // Filled directly by the entries; `output` and the two flags are held apart here because they
  // are checked against each other before anything reaches SkinOptions.
  SkinOptions options;
  bool replace = false;
  bool merge = false;
  std::string output;
};

// --colour for a skin: one colour for every section, or SECTION=COLOUR for one.
std::string ParseSkinColour(const std::string& text, SkinOptions& options) {
  // Only the first '=' splits, and "X,Y" has none, so "10,4" and "FF00FF" set the colour of every
  // section while "Normal=FF00FF" sets one.
  const auto equals = text.find('=');
  if (equals == std::string::npos) return ParseColourChoice(text, options.colour.emplace());
  // The section is matched regardless of letter case, so "normal=auto" finds Normal.
  const SkinPart* part = FindSkinPart(text.substr(0, equals));
  if (!part) {
    std::string known;
    // Builds "Normal, WindowShade, Equalizer, EqualizerWS" in table order, with no comma before
    // the first name.
    for (const SkinPart& each : SkinParts()) known += (known.empty() ? "" : ", ") + each.section;
    return "--colour SECTION=COLOUR names a section of " + known + ", not \"" + text.substr(0, equals) + "\".";
  }
  // The key is the table's spelling, not the user's, so "normal=..." and "Normal=..." both reach
  // the same entry.
  return ParseColourChoice(text.substr(equals + 1), options.sectionColours[part->section]);
}

// The entries hold references into `given`, and the colour entry's lambda captures `options` by
// reference, so `given` must outlive every use of the returned entries.
std::vector<OptionEntry> SkinEntries(SkinArguments& given) {
  SkinOptions& options = given.options;
  return {
      OutputEntry(given.output, "write the region file there; the skin is left alone"),
      FlagEntry("in-place", options.inPlace,
                "rewrite the archive itself (the old one is replaced\nonly once the new one is complete)"),
      FlagEntry("replace", given.replace, "replace an existing region file (or NAME-region.EXT)"),
      FlagEntry("merge", given.merge,
                "rewrite the traced sections of an existing region\n"
                "file (heading, NumPoints and PointList lines; a\n"
                "later section of the same name made a comment),\n"
                "keeping every other byte"),
      ModeEntry(options.mode, "colour rule, as for trace"),
      {{"colour", 0, Suggesting("[SECTION=]auto|RRGGBB|X,Y", {"auto"}),
        "the transparent colour, for every section or, with\n"
        "SECTION=, for one (default: none); auto is each\n"
        "part's top-left pixel; X,Y lie in the part"},
       [&options](const std::string& v) { return ParseSkinColour(v, options); }},
      ReadingEntry(options.reading,
                   "how the old region file's polygons are filled when\nconverted (default alternate)"),
      FlagEntry("dry-run", options.dryRun, "trace and report, write nothing"),
      JsonEntry(options.json, "print the whole run as JSON on standard output"),
  };
}

}  // namespace

CommandDoc SkinCommandDoc() {
  // Exists only so SkinEntries has fields to bind; DocsOf reads the entries before it goes out of
  // scope.
  SkinArguments unused;
  return {"skin", "PATH...",
          "shapes whole skins. PATH is a skin folder or a zip archive of one.\n"
          "Each section's shape comes from the colour given (--colour): traced exactly,\n"
          "as rectangles, from its part of its bitmap (found by name, letter case and\n"
          "extension ignored), in coordinates relative to its window:\n"
          "  Normal       main      0,0    275 x 116 (or skin.hints' mainwinWidth x\n"
          "                                mainwinHeight, where the bitmap holds it)\n"
          "  WindowShade  titlebar  27,29  275 x 14 (or mainwinWidth x 14)\n"
          "  Equalizer    eqmain    0,0    275 x 116\n"
          "  EqualizerWS  eq_ex     0,0    275 x 14\n"
          "else from the skin's own region file, its polygons converted to rectangles;\n"
          "else the section is left out, and the player shows the plain rectangle. A\n"
          "section whose bitmap is missing or too small is left out; a part with\n"
          "nothing transparent gets no section (the player's plain rectangle is exact).\n"
          "region.txt goes into the folder, or into a new archive NAME-region.EXT\n"
          "beside the old one.",
          DocsOf(SkinEntries(unused)),
          "Per section the report names the source (colour given, auto, region file),\n"
          "the colour, the pixels made transparent, and warns where the colour looks\n"
          "wrong (only a frame along the edge, one-pixel holes, a large area inside the\n"
          "shape). Per skin a line on standard error says what was written, and a last\n"
          "line counts the skins done and failed; the exit code is that of the first\n"
          "skin that failed."};
}

ParsedCommand ParseSkinArguments(const std::vector<std::string>& args) {
  SkinArguments given;
  SkinOptions& options = given.options;
  // A failed scan is returned as it stands, before any of the checks below.
  if (auto failure = ScanArguments(args, SkinEntries(given), options.skins)) return *failure;

  // Checked first, so a command with no path reports that before any clash between options.
  if (options.skins.empty()) return UsageFailure("skin takes one or more skins: quorvel-cli skin PATH... [options].");
  if (given.replace && given.merge) return UsageFailure("--replace and --merge exclude each other.");
  if (!given.output.empty()) {
    // "-" is refused here because the region file always goes to a file.
    if (given.output == "-") return UsageFailure("skin writes its region file to a file; -o - is not one.");
    // One target file cannot take the region files of several skins.
    if (options.skins.size() > 1) return UsageFailure("-o takes one region file, so it goes with one skin only.");
    if (options.inPlace) return UsageFailure("--in-place and -o exclude each other: -o leaves the skin alone.");
    // Copied only when -o was given, so options.output stays unset otherwise and the target is
    // chosen from the skin itself.
    options.output = given.output;
  }
  // With neither flag the rule is Refuse, under which an existing region file stops the write.
  options.existing = given.replace ? ExistingRegion::Replace
                     : given.merge ? ExistingRegion::Merge
                                   : ExistingRegion::Refuse;
  return options;
}

}  // namespace quorvel
