// The skin command's pieces in-process: its arguments, how files are found
// by name, and archives read and rewritten in memory.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SkinFixtures.h"
#include "cli/Arguments.h"
#include "cli/SkinArchive.h"
#include "cli/SkinLayout.h"

namespace quorvel {
namespace {

using test::SkinFile;
using test::ZipBytes;

TEST(ParseSkin, SeveralSkinsAndColoursPerSection) {
  const ParsedCommand parsed = ParseArguments({"skin", "a", "b.zip", "--merge", "--mode", "solid", "--colour", "00ff00",
                                               "--colour=EQUALIZERws=1,2", "--dry-run", "--json"});
  const auto* options = std::get_if<SkinOptions>(&parsed);
  ASSERT_NE(options, nullptr) << std::get<CliFailure>(parsed).message;
  EXPECT_EQ(options->skins, (std::vector<std::string>{"a", "b.zip"}));
  EXPECT_EQ(options->existing, ExistingRegion::Merge);
  EXPECT_EQ(options->mode, ColourMode::Solid);
  EXPECT_TRUE(options->dryRun && options->json);
  EXPECT_FALSE(options->output || options->inPlace);
  EXPECT_EQ(options->ColourOf("Normal")->colour, 0x00FF00);
  EXPECT_EQ(options->reading, FillRule::Alternate);
  const ColourChoice& shade = *options->ColourOf("EqualizerWS");  // spelt as the layout spells it
  EXPECT_EQ(shade.kind, ColourChoice::Kind::PixelAt);
  EXPECT_EQ(shade.x, 1);
  EXPECT_EQ(shade.y, 2);
}

TEST(ParseSkin, NoColourUnlessGivenAndReadingChosen) {
  const ParsedCommand parsed = ParseArguments({"skin", "a", "--colour", "Normal=auto", "--reading", "winding"});
  const auto* options = std::get_if<SkinOptions>(&parsed);
  ASSERT_NE(options, nullptr) << std::get<CliFailure>(parsed).message;
  ASSERT_NE(options->ColourOf("Normal"), nullptr);
  EXPECT_EQ(options->ColourOf("Normal")->kind, ColourChoice::Kind::TopLeft);
  EXPECT_EQ(options->ColourOf("WindowShade"), nullptr) << "nothing given: no colour, not the top-left pixel";
  EXPECT_EQ(options->reading, FillRule::Winding);
}

struct HintsCase {
  const char* name;
  std::string hints;
  std::optional<std::pair<int, int>> size;
};

void PrintTo(const HintsCase& c, std::ostream* os) { *os << c.name; }

class MainWindowHints : public testing::TestWithParam<HintsCase> {};

TEST_P(MainWindowHints, GiveTheMainWindowsSize) {
  const auto size = ReadMainWindowSize(GetParam().hints);
  ASSERT_EQ(size.has_value(), GetParam().size.has_value());
  if (!size) return;
  EXPECT_EQ(size->width, GetParam().size->first);
  EXPECT_EQ(size->height, GetParam().size->second);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MainWindowHints,
    testing::Values(HintsCase{"SkinSection", "[Skin]\r\nmainwinWidth=425\r\nmainwinHeight=100\r\n", {{425, 100}}},
                    HintsCase{"SpacesAndLetterCase", "[skin]\n  MAINWINHEIGHT = 87 \nmainwinwidth=275\n", {{275, 87}}},
                    HintsCase{"BeforeAnySection", "mainwinWidth=300\nmainwinHeight=120", {{300, 120}}},
                    HintsCase{"OtherSection", "[colors]\nmainwinWidth=300\nmainwinHeight=120\n", std::nullopt},
                    HintsCase{"OnlyWidth", "[skin]\nmainwinWidth=300\n", std::nullopt},
                    HintsCase{"NotANumber", "[skin]\nmainwinWidth=3O0\nmainwinHeight=120\n", std::nullopt},
                    HintsCase{"Zero", "[skin]\nmainwinWidth=0\nmainwinHeight=120\n", std::nullopt},
                    HintsCase{"BeyondAnyPicture", "[skin]\nmainwinWidth=99999\nmainwinHeight=120\n", std::nullopt}),
    [](const testing::TestParamInfo<HintsCase>& info) { return std::string(info.param.name); });

TEST(HintedPart, NormalTakesTheSizeAndTheShadedBarTheWidth) {
  const MainWindowSize size{425, 100};
  EXPECT_EQ(HintedPart(*FindSkinPart("Normal"), size)->width, 425);
  EXPECT_EQ(HintedPart(*FindSkinPart("Normal"), size)->height, 100);
  const SkinPart shade = *HintedPart(*FindSkinPart("WindowShade"), size);
  EXPECT_EQ(shade.width, 425);
  EXPECT_EQ(shade.height, 14);
  EXPECT_EQ(shade.x, 27);
  EXPECT_FALSE(HintedPart(*FindSkinPart("Equalizer"), size));
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class SkinUsage : public testing::TestWithParam<UsageCase> {};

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

TEST(SkinLayout, BitmapsAreFoundWhateverTheirLetterCaseBitmapFirst) {
  const std::vector<std::string> names = {"MAIN.PNG", "Main.Bmp", "main.bmp.bak", "TitleBar.png", "region.TXT"};
  EXPECT_EQ(FindBitmapFile(names, "main"), "Main.Bmp");
  EXPECT_EQ(FindBitmapFile(names, "titlebar"), "TitleBar.png");
  EXPECT_FALSE(FindBitmapFile(names, "eqmain"));
  EXPECT_EQ(FindRegionFile(names), "region.TXT");
  EXPECT_EQ(FindSkinPart("windowshade")->bitmap, "titlebar");
  EXPECT_EQ(FindSkinPart("Playlist"), nullptr);
}

std::unique_ptr<SkinArchive> Opened(const std::string& bytes) {
  auto opened = SkinArchive::FromBytes("skin.zip", bytes);
  if (auto* failure = std::get_if<CliFailure>(&opened)) ADD_FAILURE() << failure->message;
  return opened.index() == 0 ? std::move(std::get<0>(opened)) : nullptr;
}

TEST(SkinArchive, TheSkinsFolderIsTheTopLevelOrTheOneFolderOfAll) {
  auto top = Opened(ZipBytes({{"main.bmp", "m"}, {"sub/titlebar.bmp", "t"}}));
  ASSERT_TRUE(top);
  EXPECT_EQ(top->Names(), (std::vector<std::string>{"main.bmp"}));

  auto nested = Opened(ZipBytes({{"Skin/", ""}, {"Skin/main.bmp", "m"}, {"Skin/deeper/eq_ex.bmp", "e"}}));
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->Names(), (std::vector<std::string>{"main.bmp"}));
  EXPECT_EQ(std::get<std::string>(nested->Read("main.bmp")), "m");

  auto twoFolders = Opened(ZipBytes({{"a/main.bmp", "m"}, {"b/main.bmp", "n"}}));
  ASSERT_TRUE(twoFolders);
  EXPECT_TRUE(twoFolders->Names().empty());
}

TEST(SkinArchive, AnEntryThatUnpacksToMoreThanItClaimsIsRefused) {
  // An entry that holds far more bytes than it claims.
  const std::string zip = test::WithClaimedSize(ZipBytes({{"main.bmp", std::string(4096, 'a')}}), 100);
  const auto opened = SkinArchive::FromBytes("skin.zip", zip);
  ASSERT_TRUE(std::holds_alternative<CliFailure>(opened));
  EXPECT_EQ(std::get<CliFailure>(opened).message,
            "The archive \"skin.zip\" holds \"main.bmp\", which is damaged (it holds more than the size it claims); "
            "nothing was read from it.");
}

TEST(SkinArchive, WithFileReplacesOneEntryAndCarriesTheRest) {
  auto archive = Opened(ZipBytes({{"Skin/", ""}, {"Skin/main.bmp", "pixels"}, {"Skin/region.txt", "old"}}));
  ASSERT_TRUE(archive);
  const auto rewritten = archive->WithFile("region.txt", "new");
  ASSERT_TRUE(std::holds_alternative<ZipRewrite>(rewritten)) << std::get<CliFailure>(rewritten).message;
  std::string bytes;
  std::get<ZipRewrite>(rewritten).Stream([&bytes](std::string_view piece) { bytes += piece; });
  auto again = Opened(bytes);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Names(), (std::vector<std::string>{"main.bmp", "region.txt"}));
  EXPECT_EQ(std::get<std::string>(again->Read("region.txt")), "new");
  EXPECT_EQ(std::get<std::string>(again->Read("main.bmp")), "pixels");
  EXPECT_EQ(std::get<std::string>(archive->Read("region.txt")), "old") << "the archive read stays as it was";

  const auto added = archive->WithFile("notes.txt", "added");
  ASSERT_TRUE(std::holds_alternative<ZipRewrite>(added));
  bytes.clear();
  std::get<ZipRewrite>(added).Stream([&bytes](std::string_view piece) { bytes += piece; });
  auto grown = Opened(bytes);
  ASSERT_TRUE(grown);
  EXPECT_EQ(grown->Names(), (std::vector<std::string>{"main.bmp", "region.txt", "notes.txt"}));
  EXPECT_EQ(std::get<std::string>(grown->Read("notes.txt")), "added");
}

// libzip reads this archive by its first end record, as holding nothing;
// its last one lists an entry. Rewritten by that one, the result would not
// open again, so the rewrite is refused.
TEST(SkinArchive, ASecondCentralDirectoryIsRefused) {
  // The fuzz seed two-end-records.zip.
  const std::string zip(
      "\x50\x4b\x03\x04\x14\x00\x00\x00\x08\x00\x80\x80\x8d\x5d\x2f\xfa\xf8\x48\x0b\x00\x00\x00\x78\x00"
      "\x00\x00\x0a\x00\x00\x00\x72\x65\x61\x64\x6d\x65\x2e\x74\x78\x74\xcb\x48\xcd\xc9\xc9\x57\xc8\xa0"
      "\x3b\x09\x00\x50\x4b\x01\x02\xff\xff\xff\xff\xff\xff\xff\xf0\xfc\xeb\xff\x6d\x70\x00\x00\x00\x00"
      "\x50\x4b\x05\x06\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x37\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x72\x65\x61\x64\x6d\x65\x2e\x74\x78\x74\x50\x4b"
      "\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x38\x00\x00\x00\x33\x00\x00\x00\x09\x00\x61\x20\x63\x6f"
      "\x6d\x6d\x65\x6e\x74",
      149);
  auto archive = Opened(zip);
  ASSERT_TRUE(archive);
  const auto rewritten = archive->WithFile("region.txt", "new");
  ASSERT_TRUE(std::holds_alternative<CliFailure>(rewritten));
  EXPECT_EQ(std::get<CliFailure>(rewritten).message,
            "Cannot rewrite the archive \"skin.zip\": it holds more than one central directory.");
}

}  // namespace
}  // namespace quorvel
