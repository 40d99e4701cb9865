/*
 * Tests of ParseArguments and HelpText. ParseArguments gives a variant holding one command's
 * options, a help or version request, or a CliFailure with an exit code and message, and the tests
 * read it with get_if, get and holds_alternative. They cover trace's defaults, both option
 * spellings, help that beats other arguments, help text consistency, and a table of usage errors
 * matched by a fragment of their message.
 */
#include <gtest/gtest.h>

#include "cli/Arguments.h"
#include "cli/HelpText.h"

namespace quorvel {
namespace {

TEST(ParseArguments, TraceDefaults) {
  // With only a picture, every trace option takes its default.
  const ParsedCommand parsed = ParseArguments({"trace", "skin.bmp"});
  const auto* options = std::get_if<TraceOptions>(&parsed);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->image, "skin.bmp");
  EXPECT_EQ(options->output, "region.txt");
  EXPECT_EQ(options->section, "Normal");
  EXPECT_EQ(options->existing, ExistingOutput::Refuse);
  EXPECT_EQ(options->mask.mode, ColourMode::Transparent);
  EXPECT_EQ(options->mask.colour.kind, ColourChoice::Kind::TopLeft);
  EXPECT_FALSE(options->area.has_value());
  // One expectation covers three flags and fails if any of them is set.
  EXPECT_FALSE(options->keepOutside || options->list || options->json);
  EXPECT_TRUE(options->skip.empty());
}

TEST(ParseArguments, TraceOptionsInBothSpellings) {
  // Mixes "--name=value" with "--name value". The empty section counts as a value. After "--",
  // "-odd.bmp" is the picture and not an option. The two --skip options merge into one set: "3,7"
  // and "1" give {1, 3, 7}. Hex colour digits are taken in either case: "00fF10" is 0x00FF10.
  const ParsedCommand parsed =
      ParseArguments({"trace", "--output=out.txt", "--section", "", "--append", "--mode=solid", "--colour", "00fF10",
                      "--area", "1,2,30,40", "--skip", "3,7", "--skip=1", "--keep-outside", "--", "-odd.bmp"});
  const auto* options = std::get_if<TraceOptions>(&parsed);
  ASSERT_NE(options, nullptr) << std::get<CliFailure>(parsed).message;
  EXPECT_EQ(options->image, "-odd.bmp");
  EXPECT_EQ(options->output, "out.txt");
  EXPECT_EQ(options->section, "");
  EXPECT_EQ(options->existing, ExistingOutput::Append);
  EXPECT_EQ(options->mask.mode, ColourMode::Solid);
  EXPECT_EQ(options->mask.colour.kind, ColourChoice::Kind::Fixed);
  EXPECT_EQ(options->mask.colour.colour, 0x00FF10);
  // The four numbers go into WorkingArea in the order given.
  EXPECT_EQ(*options->area, (WorkingArea{1, 2, 30, 40}));
  EXPECT_EQ(options->skip, (std::set<int>{1, 3, 7}));
  EXPECT_TRUE(options->keepOutside);
}

TEST(ParseArguments, CheckOptions) {
  const ParsedCommand parsed =
      ParseArguments({"check", "region.txt", "skin.bmp", "--fill", "winding", "--colour", "4,5", "--diff", "d.png",
                      "--strict"});
  const auto* options = std::get_if<CheckOptions>(&parsed);
  ASSERT_NE(options, nullptr) << std::get<CliFailure>(parsed).message;
  EXPECT_EQ(options->regionFile, "region.txt");
  EXPECT_EQ(options->image, "skin.bmp");
  EXPECT_EQ(options->fill, RegionReading::Winding);
  EXPECT_EQ(options->mask.colour.kind, ColourChoice::Kind::PixelAt);
  EXPECT_EQ(options->mask.colour.x, 4);
  EXPECT_EQ(options->mask.colour.y, 5);
  EXPECT_EQ(options->diffPicture, "d.png");
  EXPECT_TRUE(options->strict);
  EXPECT_FALSE(std::get<CheckOptions>(ParseArguments({"check", "r", "i"})).strict);
  // Without --fill the reading stays nullopt, and "bbox" names BoundingBoxes.
  EXPECT_EQ(std::get<CheckOptions>(ParseArguments({"check", "r", "i"})).fill, std::nullopt) << "every reading";
  EXPECT_EQ(std::get<CheckOptions>(ParseArguments({"check", "r", "i", "--fill", "bbox"})).fill,
            RegionReading::BoundingBoxes);
}

// As GNU tools take them: "-oFILE" is "-o FILE", "--output=FILE" is "--output FILE".
TEST(ParseArguments, ShortOptionTakesItsValueJoined) {
  EXPECT_EQ(std::get<TraceOptions>(ParseArguments({"trace", "a.bmp", "-oout.txt"})).output, "out.txt");
  // "-o-" gives "-", the name these tests also use for standard output.
  EXPECT_EQ(std::get<TraceOptions>(ParseArguments({"trace", "a.bmp", "-o-"})).output, "-");
  // Only long options split at '=': after "-o", the '=' is part of the value.
  EXPECT_EQ(std::get<TraceOptions>(ParseArguments({"trace", "a.bmp", "-o=x"})).output, "=x");
  EXPECT_EQ(std::get<ConvertOptions>(ParseArguments({"convert", "r.txt", "--output=c.txt"})).output, "c.txt");
  EXPECT_EQ(std::get<SkinOptions>(ParseArguments({"skin", "s", "-or.txt"})).output, "r.txt");
}

// -h or --help wins even after an unknown option. The command is kept only when it is known, so
// "nonsense" gives an empty one. After "--", "--help" is the picture.
TEST(ParseArguments, HelpWinsAnywhereBeforeDoubleDash) {
  EXPECT_EQ(std::get<HelpRequest>(ParseArguments({"--help"})).command, "");
  EXPECT_EQ(std::get<HelpRequest>(ParseArguments({"trace", "--bogus", "-h"})).command, "trace");
  EXPECT_EQ(std::get<HelpRequest>(ParseArguments({"convert", "--help"})).command, "convert");
  EXPECT_EQ(std::get<HelpRequest>(ParseArguments({"nonsense", "--help"})).command, "");
  EXPECT_TRUE(std::holds_alternative<TraceOptions>(ParseArguments({"trace", "--", "--help"})));
}

// A command's help is its usage line and its part of the whole help, word for word.
TEST(HelpText, OfOneCommandIsItsPartOfTheWhole) {
  // Each command's help must start with its usage block, then "name: ". That remainder must appear
  // in the whole help with a blank line before it and a newline after. The exit codes appear only
  // in the whole help.
  const std::string whole = HelpText(HelpRequest{});
  for (const CommandDoc& command : CommandDocs()) {
    const std::string own = HelpText(HelpRequest{command.name});
    const std::string usage = "Usage:\n  " + UsageLine(command) + "\n\n";
    ASSERT_EQ(own.compare(0, usage.size(), usage), 0) << own;
    const std::string part = own.substr(usage.size());
    EXPECT_EQ(part.compare(0, command.name.size() + 2, command.name + ": "), 0) << part;
    EXPECT_NE(whole.find("\n\n" + part + "\n"), std::string::npos) << part;
    EXPECT_EQ(part.find("Exit codes"), std::string::npos);
  }
  EXPECT_EQ(HelpText(HelpRequest{"check"}).find("--exact"), std::string::npos) << "trace's options are not check's";
}

TEST(ParseArguments, VersionIsAskedForInPlaceOfACommand) {
  // --version counts only in place of a command. After a command it is a failure.
  EXPECT_TRUE(std::holds_alternative<VersionRequest>(ParseArguments({"--version"})));
  EXPECT_TRUE(std::holds_alternative<CliFailure>(ParseArguments({"trace", "skin.bmp", "--version"})));
}

// One row of the table. name becomes part of the test's name, so it must be a valid identifier and
// unique.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  std::string message;  // part of the failure's text
};

class UsageErrors : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, AreReportedAsUsage) {
  // Each row must fail with ExitCode::Usage, and the message must contain the row's fragment.
  const ParsedCommand parsed = ParseArguments(GetParam().args);
  const auto* failure = std::get_if<CliFailure>(&parsed);
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->code, ExitCode::Usage);
  EXPECT_NE(failure->message.find(GetParam().message), std::string::npos) << failure->message;
}

// The rows include colour picks of 40000 and areas of 32768, both refused. The last argument names
// each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageErrors,
    testing::Values(
        UsageCase{"NoCommand", {}, "Tell what to do"},
        UsageCase{"UnknownCommand", {"draw"}, "Unknown command \"draw\""},
        UsageCase{"TwoPictures", {"trace", "a.bmp", "b.bmp"}, "trace takes one picture file"},
        UsageCase{"CheckWithOneFile", {"check", "region.txt"}, "check takes a region file and a picture file"},
        UsageCase{"MissingValue", {"trace", "a.bmp", "--section"}, "\"--section\" needs a value"},
        UsageCase{"ValueOnAFlag", {"trace", "a.bmp", "--list=yes"}, "\"--list\" takes no value"},
        UsageCase{"UnknownShortWithValue", {"trace", "a.bmp", "-zout.txt"}, "Unknown option \"-zout.txt\""},
        UsageCase{"OptionOfTheOtherCommand", {"check", "r", "i", "--skip", "1"}, "Unknown option \"--skip\""},
        UsageCase{"BadMode", {"trace", "a.bmp", "--mode", "Solid"}, "--mode takes transparent or solid"},
        UsageCase{"ShortHexColour", {"trace", "a.bmp", "--colour", "fff"}, "--colour takes auto"},
        UsageCase{"HexColourWithJunk", {"trace", "a.bmp", "--colour", "12345g"}, "--colour takes auto"},
        UsageCase{"NegativePick", {"trace", "a.bmp", "--colour", "-1,0"}, "--colour X,Y takes two pixel positions"},
        UsageCase{"PickBeyond16Bits", {"trace", "a.bmp", "--colour", "40000,0"}, "--colour X,Y"},
        UsageCase{"AreaOfThree", {"trace", "a.bmp", "--area", "1,2,3"}, "--area takes L,T,R,B"},
        UsageCase{"AreaBeyond16Bits", {"trace", "a.bmp", "--area", "0,0,32768,5"}, "\"32768\" is not"},
        UsageCase{"AreaNotANumber", {"trace", "a.bmp", "--area", "0,0,1e3,5"}, "\"1e3\" is not"},
        UsageCase{"AreaNegativeLeft", {"trace", "a.bmp", "--area", "-1,0,5,5"}, "left and top 0 or more"},
        UsageCase{"SkipZero", {"trace", "a.bmp", "--skip", "0"}, "\"0\" is not one"},
        UsageCase{"SkipEmptyItem", {"trace", "a.bmp", "--skip", "1,,2"}, "\"\" is not one"},
        UsageCase{"AppendAndReplace", {"trace", "a.bmp", "--append", "--replace"}, "exclude each other"},
        UsageCase{"EmptyOutput", {"trace", "a.bmp", "-o", ""}, "--output needs a file name"},
        UsageCase{"JsonToStandardOutputTwice", {"trace", "a.bmp", "--json", "-o", "-"}, "both write to standard output"},
        UsageCase{"BadFill", {"check", "r", "i", "--fill", "nonzero"}, "--fill takes union, bbox, alternate, winding or coverage"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
