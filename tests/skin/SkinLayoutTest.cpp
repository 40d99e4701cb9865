// Where a skin keeps its window shapes: files found by name, and the sizes
// skin.hints gives.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "skin/SkinLayout.h"

namespace quorvel {
namespace {

// The hints text, and the width and height expected from it, or nullopt when no size should be
// read.
struct HintsCase {
  const char* name;
  std::string hints;
  std::optional<std::pair<int, int>> size;
};

void PrintTo(const HintsCase& c, std::ostream* os) { *os << c.name; }

class MainWindowHints : public testing::TestWithParam<HintsCase> {};

// The presence check comes first, so the expected pair is dereferenced only when both sides hold a
// size.
TEST_P(MainWindowHints, GiveTheMainWindowsSize) {
  const auto size = ReadMainWindowSize(GetParam().hints);
  ASSERT_EQ(size.has_value(), GetParam().size.has_value());
  if (!size) return;
  EXPECT_EQ(size->width, GetParam().size->first);
  EXPECT_EQ(size->height, GetParam().size->second);
}

// Section names and keys match in any letter case and around spaces, and keys before any section
// count; another section, a missing key, the letter O in "3O0", zero, and 99999 each yield no
// size.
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

// Normal takes both hinted sizes; WindowShade takes only the width and keeps its height 14 and its
// x of 27; Equalizer has no hinted form.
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

TEST(SkinLayout, BitmapsAreFoundWhateverTheirLetterCaseBitmapFirst) {
  const std::vector<std::string> names = {"MAIN.PNG", "Main.Bmp", "main.bmp.bak", "TitleBar.png", "region.TXT"};
  EXPECT_EQ(FindBitmapFile(names, "main"), "Main.Bmp");
  EXPECT_EQ(FindBitmapFile(names, "titlebar"), "TitleBar.png");
  EXPECT_FALSE(FindBitmapFile(names, "eqmain"));
  EXPECT_EQ(FindRegionFile(names), "region.TXT");
  EXPECT_EQ(FindSkinPart("windowshade")->bitmap, "titlebar");
  EXPECT_EQ(FindSkinPart("Playlist"), nullptr);
}

}  // namespace
}  // namespace quorvel
