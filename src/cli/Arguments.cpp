#include "cli/Arguments.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>

#include "skin/SkinLayout.h"

namespace quorvel {

namespace {

// An empty text means the value was accepted; anything else says why not.
using ValueHandler = std::function<std::string(const std::string&)>;

struct OptionEntry {
  std::string longName;  // without the leading "--"
  char shortName;        // 0: none
  bool takesValue;
  ValueHandler handle;
};

CliFailure UsageFailure(const std::string& message) { return CliFailure{ExitCode::Usage, message}; }

std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

// A whole decimal number with an optional "-", nothing else around it.
std::optional<long> ParseWholeNumber(const std::string& text) {
  if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || end == text.c_str()) return std::nullopt;
  return value;
}

std::optional<int16_t> ParseInt16(const std::string& text) {
  const auto value = ParseWholeNumber(text);
  if (!value || *value < std::numeric_limits<int16_t>::min() || *value > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(*value);
}

// An option whose value is one of a few keywords, each naming a choice.
template <typename Choice>
std::string ParseKeyword(const std::string& option, const std::string& text,
                         std::initializer_list<std::pair<const char*, Choice>> keywords, Choice& choice) {
  std::string names;
  std::size_t index = 0;
  for (const auto& [name, meaning] : keywords) {
    if (text == name) {
      choice = meaning;
      return {};
    }
    names += (index == 0 ? "" : index + 1 == keywords.size() ? " or " : ", ") + std::string(name);
    ++index;
  }
  return option + " takes " + names + ", not \"" + text + "\".";
}

std::string ParseColourMode(const std::string& text, ColourMode& mode) {
  return ParseKeyword("--mode", text, {{"transparent", ColourMode::Transparent}, {"solid", ColourMode::Solid}}, mode);
}

// A reading, or coverage: how an anti-aliasing renderer shows the polygons.
std::string ParseFill(const std::string& text, CheckOptions& options) {
  options.coverage = text == "coverage";
  options.fill = ReadingNamed(text);
  if (options.fill || options.coverage) return {};
  return "--fill takes union, bbox, alternate, winding or coverage, not \"" + text + "\".";
}

std::string ParseReading(const std::string& text, FillRule& reading) {
  return ParseKeyword("--reading", text, {{"alternate", FillRule::Alternate}, {"winding", FillRule::Winding}}, reading);
}

std::string ParseExactStyle(const std::string& text, ExactStyle& style) {
  return ParseKeyword("--exact-style", text,
                      {{"rectangles", ExactStyle::Rectangles},
                       {"outlines", ExactStyle::Outlines},
                       {"slanted-outlines", ExactStyle::SlantedOutlines}},
                      style);
}

std::string ParseColourChoice(const std::string& text, ColourChoice& choice) {
  if (text == "auto") {
    choice = ColourChoice{};
    return {};
  }
  const auto parts = SplitAtCommas(text);
  if (parts.size() == 2) {
    const auto x = ParseInt16(parts[0]);
    const auto y = ParseInt16(parts[1]);
    if (!x || !y || *x < 0 || *y < 0) return "--colour X,Y takes two pixel positions (0 or more), not \"" + text + "\".";
    choice = ColourChoice{ColourChoice::Kind::PixelAt, 0, *x, *y};
    return {};
  }
  if (text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
    choice = ColourChoice{ColourChoice::Kind::Fixed, static_cast<Colour>(std::strtol(text.c_str(), nullptr, 16)), 0, 0};
    return {};
  }
  return "--colour takes auto, a colour RRGGBB (six hex digits) or a pixel X,Y, not \"" + text + "\".";
}

std::string ParseArea(const std::string& text, std::optional<WorkingArea>& area) {
  const auto parts = SplitAtCommas(text);
  const char* const why = "--area takes L,T,R,B: four 16-bit whole numbers, the inclusive bounds, left and top 0 or more";
  if (parts.size() != 4) return std::string(why) + ", not \"" + text + "\".";
  int16_t bounds[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const auto value = ParseInt16(parts[i]);
    if (!value) return std::string(why) + "; \"" + parts[i] + "\" is not.";
    bounds[i] = *value;
  }
  if (bounds[0] < 0 || bounds[1] < 0) return std::string(why) + ", not \"" + text + "\".";
  area = WorkingArea{bounds[0], bounds[1], bounds[2], bounds[3]};
  return {};
}

std::string ParseSkipList(const std::string& text, std::set<int>& skip) {
  for (const auto& part : SplitAtCommas(text)) {
    const auto value = ParseWholeNumber(part);
    if (!value || *value < 1 || *value > std::numeric_limits<int16_t>::max()) {
      return "--skip takes outline numbers from 1 up, separated by commas; \"" + part + "\" is not one.";
    }
    skip.insert(static_cast<int>(*value));
  }
  return {};
}

ValueHandler Store(std::string& target) {
  return [&target](const std::string& value) {
    target = value;
    return std::string();
  };
}

ValueHandler Flag(bool& target) {
  return [&target](const std::string&) {
    target = true;
    return std::string();
  };
}

OptionEntry SectionEntry(std::string& section) {
  return {"section", 0, true, [&section](const std::string& v) {
            // A line break would split the section line of the file in two.
            if (v.find_first_of("\r\n") != std::string::npos) return std::string("--section cannot hold a line break.");
            section = v;
            return std::string();
          }};
}

std::vector<OptionEntry> MaskOptionEntries(std::string& section, MaskOptions& mask) {
  return {
      SectionEntry(section),
      {"mode", 0, true, [&mask](const std::string& v) { return ParseColourMode(v, mask.mode); }},
      {"colour", 0, true, [&mask](const std::string& v) { return ParseColourChoice(v, mask.colour); }},
  };
}

// Walks the arguments once, handing each option to its entry and the rest to
// `positionals`. Returns the first failure, or nothing.
std::optional<CliFailure> ScanArguments(const std::vector<std::string>& args, const std::vector<OptionEntry>& entries,
                                        std::vector<std::string>& positionals) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
      positionals.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const bool isLong = arg.compare(0, 2, "--") == 0;
    const auto equals = arg.find('=');
    const std::string name = isLong ? arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2) : arg;
    const OptionEntry* entry = nullptr;
    for (const auto& candidate : entries) {
      if (isLong ? candidate.longName == name : (arg.size() == 2 && candidate.shortName == arg[1])) entry = &candidate;
    }
    if (!entry) return UsageFailure("Unknown option \"" + arg + "\". See quorvel-cli --help.");

    std::string value;
    if (entry->takesValue) {
      if (isLong && equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return UsageFailure("Option \"" + arg + "\" needs a value.");
      }
    } else if (isLong && equals != std::string::npos) {
      return UsageFailure("Option \"--" + name + "\" takes no value.");
    }
    const std::string why = entry->handle(value);
    if (!why.empty()) return UsageFailure(why);
  }
  return std::nullopt;
}

ParsedCommand ParseTrace(const std::vector<std::string>& args) {
  TraceOptions options;
  bool append = false;
  bool replace = false;
  bool styleGiven = false;
  std::vector<OptionEntry> entries = MaskOptionEntries(options.section, options.mask);
  entries.insert(entries.end(), {
      {"output", 'o', true, Store(options.output)},
      {"append", 0, false, Flag(append)},
      {"replace", 0, false, Flag(replace)},
      {"area", 0, true, [&options](const std::string& v) { return ParseArea(v, options.area); }},
      {"keep-outside", 0, false, Flag(options.keepOutside)},
      {"exact", 0, false, Flag(options.exact)},
      {"exact-style", 0, true,
       [&options, &styleGiven](const std::string& v) {
         styleGiven = true;
         return ParseExactStyle(v, options.exactStyle);
       }},
      {"skip", 0, true, [&options](const std::string& v) { return ParseSkipList(v, options.skip); }},
      {"list", 0, false, Flag(options.list)},
      {"json", 0, false, Flag(options.json)},
  });
  std::vector<std::string> positionals;
  if (auto failure = ScanArguments(args, entries, positionals)) return *failure;

  if (positionals.size() != 1) return UsageFailure("trace takes one picture file: quorvel-cli trace IMAGE [options].");
  if (append && replace) return UsageFailure("--append and --replace exclude each other.");
  if (styleGiven && !options.exact) return UsageFailure("--exact-style chooses what --exact writes; give --exact too.");
  if (options.output.empty()) return UsageFailure("--output needs a file name, or - for standard output.");
  if (options.json && !options.list && options.WritesToStandardOutput()) {
    return UsageFailure("--json and --output - would both write to standard output; write the region file to a file.");
  }
  options.image = positionals[0];
  options.existing = append ? ExistingOutput::Append : replace ? ExistingOutput::Replace : ExistingOutput::Refuse;
  return options;
}

ParsedCommand ParseCheck(const std::vector<std::string>& args) {
  CheckOptions options;
  std::vector<OptionEntry> entries = MaskOptionEntries(options.section, options.mask);
  entries.insert(entries.end(), {
      {"fill", 0, true, [&options](const std::string& v) { return ParseFill(v, options); }},
      {"strict", 0, false, Flag(options.strict)},
      {"scale", 0, true, [&options](const std::string& v) {
         const auto scale = ParseWholeNumber(v);
         if (!scale || *scale < 1 || *scale > kMostCheckScale) {
           return "--scale takes 1, 2 or " + std::to_string(kMostCheckScale) + ", not \"" + v + "\".";
         }
         options.scale = static_cast<int>(*scale);
         return std::string();
       }},
      {"diff", 0, true, [&options](const std::string& v) {
         if (v.empty()) return std::string("--diff needs a file name.");
         options.diffPicture = v;
         return std::string();
       }},
  });
  std::vector<std::string> positionals;
  if (auto failure = ScanArguments(args, entries, positionals)) return *failure;

  if (positionals.size() != 2) {
    return UsageFailure("check takes a region file and a picture file: quorvel-cli check REGIONFILE IMAGE [options].");
  }
  if (options.coverage && options.scale != 1) {
    return UsageFailure("--fill coverage judges scale 1 and reports the seams of 1.25 and 1.5; give no --scale.");
  }
  options.regionFile = positionals[0];
  options.image = positionals[1];
  return options;
}

// --colour for a skin: one colour for every section, or SECTION=COLOUR for one.
std::string ParseSkinColour(const std::string& text, SkinOptions& options) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) return ParseColourChoice(text, options.colour.emplace());
  const SkinPart* part = FindSkinPart(text.substr(0, equals));
  if (!part) {
    std::string known;
    for (const SkinPart& each : SkinParts()) known += (known.empty() ? "" : ", ") + each.section;
    return "--colour SECTION=COLOUR names a section of " + known + ", not \"" + text.substr(0, equals) + "\".";
  }
  return ParseColourChoice(text.substr(equals + 1), options.sectionColours[part->section]);
}

ParsedCommand ParseSkin(const std::vector<std::string>& args) {
  SkinOptions options;
  bool replace = false;
  bool merge = false;
  std::string output;
  const std::vector<OptionEntry> entries = {
      {"output", 'o', true, Store(output)},
      {"replace", 0, false, Flag(replace)},
      {"merge", 0, false, Flag(merge)},
      {"in-place", 0, false, Flag(options.inPlace)},
      {"dry-run", 0, false, Flag(options.dryRun)},
      {"json", 0, false, Flag(options.json)},
      {"mode", 0, true, [&options](const std::string& v) { return ParseColourMode(v, options.mode); }},
      {"colour", 0, true, [&options](const std::string& v) { return ParseSkinColour(v, options); }},
      {"reading", 0, true, [&options](const std::string& v) { return ParseReading(v, options.reading); }},
  };
  if (auto failure = ScanArguments(args, entries, options.skins)) return *failure;

  if (options.skins.empty()) return UsageFailure("skin takes one or more skins: quorvel-cli skin PATH... [options].");
  if (replace && merge) return UsageFailure("--replace and --merge exclude each other.");
  if (!output.empty()) {
    if (output == "-") return UsageFailure("skin writes its region file to a file; -o - is not one.");
    if (options.skins.size() > 1) return UsageFailure("-o takes one region file, so it goes with one skin only.");
    if (options.inPlace) return UsageFailure("--in-place and -o exclude each other: -o leaves the skin alone.");
    options.output = output;
  }
  options.existing = replace ? ExistingRegion::Replace : merge ? ExistingRegion::Merge : ExistingRegion::Refuse;
  return options;
}

ParsedCommand ParseConvert(const std::vector<std::string>& args) {
  ConvertOptions options;
  bool merge = false;
  bool replace = false;
  std::string section;
  const std::vector<OptionEntry> entries = {
      SectionEntry(section),
      {"output", 'o', true, Store(options.output)},
      {"merge", 0, false, Flag(merge)},
      {"replace", 0, false, Flag(replace)},
      {"reading", 0, true, [&options](const std::string& v) { return ParseReading(v, options.reading); }},
      {"json", 0, false, Flag(options.json)},
  };
  std::vector<std::string> positionals;
  if (auto failure = ScanArguments(args, entries, positionals)) return *failure;

  if (positionals.size() != 1) {
    return UsageFailure("convert takes one region file: quorvel-cli convert REGIONFILE [options].");
  }
  if (merge && replace) return UsageFailure("--replace and --merge exclude each other.");
  if (options.output.empty()) return UsageFailure("--output needs a file name, or - for standard output.");
  if (options.json && options.WritesToStandardOutput()) {
    return UsageFailure("--json and --output - would both write to standard output; write the region file to a file.");
  }
  if (!section.empty()) options.section = section;
  options.regionFile = positionals[0];
  options.existing = replace ? ExistingRegion::Replace : merge ? ExistingRegion::Merge : ExistingRegion::Refuse;
  return options;
}

}  // namespace

ParsedCommand ParseArguments(const std::vector<std::string>& args) {
  if (args.empty()) {
    return UsageFailure(
        "Tell what to do: quorvel-cli trace IMAGE, quorvel-cli check REGIONFILE IMAGE, or quorvel-cli skin PATH. "
        "See --help.");
  }
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h" || command == "help") return HelpRequest{};
  if (command == "--version") return VersionRequest{};
  for (const auto& arg : rest) {
    if (arg == "--help" || arg == "-h") return HelpRequest{};
    if (arg == "--") break;
  }
  if (command == "trace") return ParseTrace(rest);
  if (command == "check") return ParseCheck(rest);
  if (command == "skin") return ParseSkin(rest);
  if (command == "convert") return ParseConvert(rest);
  return UsageFailure("Unknown command \"" + command + "\": use trace, check, skin or convert. See quorvel-cli --help.");
}

}  // namespace quorvel
