#pragma once
// Values and options more than one command takes, each spelled once.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "cli/CliOptions.h"
#include "cli/OptionTable.h"

namespace quorvel {

// A whole decimal number with an optional "-", nothing else around it.
std::optional<long> ParseWholeNumber(const std::string& text);
std::optional<int16_t> ParseInt16(const std::string& text);
// "1,2" as {"1", "2"}
std::vector<std::string> SplitAtCommas(const std::string& text);

std::string ParseColourChoice(const std::string& text, ColourChoice& choice);
std::string ParseArea(const std::string& text, std::optional<WorkingArea>& area);
std::string ParseSkipList(const std::string& text, std::set<int>& skip);

ValueHandler Store(std::string& target);
ValueHandler Flag(bool& target);

// A flag option: "--name", with its help.
OptionEntry FlagEntry(const std::string& name, bool& target, std::string help);
// -o, --output FILE
OptionEntry OutputEntry(std::string& output, std::string help);
// --section NAME: refuses a line break, which would split the section line in two.
OptionEntry SectionEntry(std::string& section, std::string help);
// --mode transparent|solid
OptionEntry ModeEntry(ColourMode& mode, std::string help);
// --colour auto|RRGGBB|X,Y
OptionEntry ColourEntry(ColourChoice& colour, std::string help);
// --reading alternate|winding: how polygons are filled
OptionEntry ReadingEntry(FillRule& reading, std::string help);
// --json: `help` says what is printed; the entry adds what becomes of bytes that are not UTF-8.
OptionEntry JsonEntry(bool& json, const std::string& help);

}  // namespace quorvel
