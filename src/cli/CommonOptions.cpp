/*
 * Holds the parsers and option-table builders the commands share. The small parsers turn text into
 * numbers, colours, areas and skip sets and return an error sentence, empty on success. The entry
 * builders pair each option's doc with a handler that writes through a reference, which the caller
 * must keep alive while the handler can run.
 */
#include "cli/CommonOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace quorvel {

namespace {

const Keywords<ColourMode> kColourModes = {{"transparent", ColourMode::Transparent}, {"solid", ColourMode::Solid}};
const Keywords<FillRule> kFillRules = {{"alternate", FillRule::Alternate}, {"winding", FillRule::Winding}};

// Section names completion offers; any other is taken as well.
const std::vector<std::string> kCommonSections = {"Normal", "WindowShade", "Equalizer"};

}  // namespace

// Always yields at least one part and keeps empty ones: "" gives {""}, and "1,,2" gives {"1", "",
// "2"}.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    // With no comma, npos minus start still reaches past the end, so substr takes the rest.
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

std::optional<long> ParseWholeNumber(const std::string& text) {
  // Only digits and minus signs pass, so a leading "+" or space that strtol would accept is
  // refused; strtol then rejects a misplaced minus such as "1-2" by stopping short of the end.
  if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // errno catches values beyond long's range, which strtol clamps.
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

std::string ParseColourChoice(const std::string& text, ColourChoice& choice) {
  if (text == "auto") {
    // "auto" resets every field to the defaults, the top-left pixel choice.
    choice = ColourChoice{};
    return {};
  }
  const auto parts = SplitAtCommas(text);
  if (parts.size() == 2) {
    const auto x = ParseInt16(parts[0]);
    const auto y = ParseInt16(parts[1]);
    // Negative positions are refused even though int16 allows them; for example "-1,5" fails.
    if (!x || !y || *x < 0 || *y < 0) return "--colour X,Y takes two pixel positions (0 or more), not \"" + text + "\".";
    choice = ColourChoice{ColourChoice::Kind::PixelAt, 0, *x, *y};
    return {};
  }
  // Text with one comma was already taken as X,Y, so "abc,def" gives the pixel error, not the
  // colour one.
  if (text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
    // Six hex digits always fit in a long, so this strtol cannot fail; "FF8000" gives 0xFF8000.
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
  // Right and bottom may be any int16 value; only a negative left or top is refused.
  if (bounds[0] < 0 || bounds[1] < 0) return std::string(why) + ", not \"" + text + "\".";
  area = WorkingArea{bounds[0], bounds[1], bounds[2], bounds[3]};
  return {};
}

std::string ParseSkipList(const std::string& text, std::set<int>& skip) {
  for (const auto& part : SplitAtCommas(text)) {
    const auto value = ParseWholeNumber(part);
    // Numbers are capped at int16's maximum; duplicates collapse in the set, so "2,2" skips
    // outline 2 once.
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
    // The value is ignored; giving the flag again leaves it true.
    target = true;
    return std::string();
  };
}

OptionEntry FlagEntry(const std::string& name, bool& target, std::string help) {
  return {{name, 0, {}, std::move(help)}, Flag(target)};
}

OptionEntry OutputEntry(std::string& output, std::string help) {
  return {{"output", 'o', FileName("FILE"), std::move(help)}, Store(output)};
}

OptionEntry SectionEntry(std::string& section, std::string help) {
  return {{"section", 0, Suggesting("NAME", kCommonSections), std::move(help)}, [&section](const std::string& v) {
            if (v.find_first_of("\r\n") != std::string::npos) return std::string("--section cannot hold a line break.");
            section = v;
            return std::string();
          }};
}

OptionEntry ModeEntry(ColourMode& mode, std::string help) {
  return {{"mode", 0, OneOf(kColourModes), std::move(help)},
          [&mode](const std::string& v) { return ParseKeyword("--mode", v, kColourModes, mode); }};
}

OptionEntry ColourEntry(ColourChoice& colour, std::string help) {
  return {{"colour", 0, Suggesting("auto|RRGGBB|X,Y", {"auto"}), std::move(help)},
          [&colour](const std::string& v) { return ParseColourChoice(v, colour); }};
}

OptionEntry ReadingEntry(FillRule& reading, std::string help) {
  return {{"reading", 0, OneOf(kFillRules), std::move(help)},
          [&reading](const std::string& v) { return ParseKeyword("--reading", v, kFillRules, reading); }};
}

OptionEntry JsonEntry(bool& json, const std::string& help) {
  return FlagEntry("json", json,
                   help + ";\nbytes of a name that are not UTF-8 become\nU+FFFD (one for each ill-formed sequence)");
}

}  // namespace quorvel
