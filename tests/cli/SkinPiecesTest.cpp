// The skin command's pieces in-process: its arguments.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Arguments.h"

namespace quorvel {
namespace {

TEST(ParseSkin, SeveralSkinsAndColoursPerSection) {
  // Both the separate and the = forms of --colour are accepted, and the section name is matched
  // without regard to case.
  const ParsedCommand parsed = ParseArguments({"skin", "a", "b.zip", "--merge", "--mode", "solid", "--colour", "00ff00",
                                               "--colour=EQUALIZERws=1,2", "--dry-run", "--json"});
  const auto* options = std::get_if<SkinOptions>(&parsed);
  ASSERT_NE(options, nullptr) << std::get<CliFailure>(parsed).message;
  EXPECT_EQ(options->skins, (std::vector<std::string>{"a", "b.zip"}));
  EXPECT_EQ(options->existing, ExistingRegion::Merge);
  EXPECT_EQ(options->mode, ColourMode::Solid);
  EXPECT_TRUE(options->dryRun && options->json);
  EXPECT_FALSE(options->output || options->inPlace);
  // A section with no colour of its own gets the colour given for all.
  EXPECT_EQ(options->ColourOf("Normal")->colour, 0x00FF00);
  // Without --reading, the fill reading is Alternate.
  EXPECT_EQ(options->reading, FillRule::Alternate);
  // The option was spelt EQUALIZERws but is stored under the layout's spelling, EqualizerWS.
  const ColourChoice& shade = *options->ColourOf("EqualizerWS");  // spelt as the layout spells it
  EXPECT_EQ(shade.kind, ColourChoice::Kind::PixelAt);
  EXPECT_EQ(shade.x, 1);
  EXPECT_EQ(shade.y, 2);
}

TEST(ParseSkin, NoColourUnlessGivenAndReadingChosen) {
  // auto for one section is the top-left pixel's colour for that section only.
  const ParsedCommand parsed = ParseArguments({"skin", "a", "--colour", "Normal=auto", "--reading", "winding"});
  const auto* options = std::get_if<SkinOptions>(&parsed);
  ASSERT_NE(options, nullptr) << std::get<CliFailure>(parsed).message;
  ASSERT_NE(options->ColourOf("Normal"), nullptr);
  EXPECT_EQ(options->ColourOf("Normal")->kind, ColourChoice::Kind::TopLeft);
  // ColourOf returns null for a section with no colour given, not a default choice.
  EXPECT_EQ(options->ColourOf("WindowShade"), nullptr) << "nothing given: no colour, not the top-left pixel";
  EXPECT_EQ(options->reading, FillRule::Winding);
}

// name labels the case, args is the full argument list, and message is the exact text expected.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

// gtest prints the case's name instead of its argument vector.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class SkinUsage : public testing::TestWithParam<UsageCase> {};

// Each refusal must carry ExitCode::Usage and exactly this message.
TEST_P(SkinUsage, IsRefusedWithItsReason) {
  const ParsedCommand parsed = ParseArguments(GetParam().args);
  const auto* failure = std::get_if<CliFailure>(&parsed);
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->code, ExitCode::Usage);
  EXPECT_EQ(failure->message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SkinUsage,
    testing::Values(UsageCase{"NoSkin", {"skin"}, "skin takes one or more skins: quorvel-cli skin PATH... [options]."},
                    UsageCase{"ReplaceAndMerge",
                              {"skin", "a", "--replace", "--merge"},
                              "--replace and --merge exclude each other."},
                    UsageCase{"OutputForTwo",
                              {"skin", "a", "b", "-o", "r.txt"},
                              "-o takes one region file, so it goes with one skin only."},
                    UsageCase{"OutputInPlace",
                              {"skin", "a", "-o", "r.txt", "--in-place"},
                              "--in-place and -o exclude each other: -o leaves the skin alone."},
                    UsageCase{"OutputToStandardOutput",
                              {"skin", "a", "-o", "-"},
                              "skin writes its region file to a file; -o - is not one."},
                    UsageCase{"UnknownSection",
                              {"skin", "a", "--colour", "Playlist=000000"},
                              "--colour SECTION=COLOUR names a section of Normal, WindowShade, Equalizer, EqualizerWS, "
                              "not \"Playlist\"."},
                    UsageCase{"BadColour",
                              {"skin", "a", "--colour", "Normal=red"},
                              "--colour takes auto, a colour RRGGBB (six hex digits) or a pixel X,Y, not \"red\"."}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
