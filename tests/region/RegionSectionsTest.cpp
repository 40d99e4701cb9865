// Region files of several sections: new, and old ones with some sections
// traced again and every other byte kept.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "region/RegionFormat.h"
#include "region/RegionSections.h"

namespace quorvel {
namespace {

const Outline kBox{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
const std::string kNormal = "[Normal]\r\nNumPoints=4\r\nPointList=0,0,4,0,4,2,0,2\r\n";
const std::string kShade = "[WindowShade]\r\nNumPoints=\r\nPointList=\r\n";
const std::vector<NamedPolygons> kTraced = {{"Normal", PolygonList{kBox}}, {"WindowShade", PolygonList{}}};

TEST(RegionSections, NewFileHoldsEverySectionAfterTheHeader) {
  EXPECT_EQ(FormatRegionSections(kTraced), FormatRegionFile(PolygonList{kBox}, "Normal") + "\r\n" + kShade);
  EXPECT_EQ(FormatSection(PolygonList{kBox}, "Normal"), kNormal);
}

struct ReplaceCase {
  const char* name;
  std::string oldFile;
  std::string expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceSections : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceSections, KeepsEveryByteOfWhatWasNotTraced) {
  EXPECT_EQ(ReplaceRegionSections(GetParam().oldFile, kTraced), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplaceSections,
    testing::Values(ReplaceCase{"EmptyFile", "", "\r\n" + kNormal + "\r\n" + kShade},
                    // In place, letter case ignored; the comment and empty line before the
                    // next section stay, and so do LF line ends and odd keys.
                    ReplaceCase{"InPlace",
                                ";mine\n[NORMAL]\nNumPoints=3\nPointList=1,1,2,2,1,2\n\n; eq\n[Equalizer]\nKey = v \n"
                                "[windowshade]\r\nNumPoints=1\r\n",
                                ";mine\n" + kNormal + "\n; eq\n[Equalizer]\nKey = v \n" + kShade},
                    // Comments and other keys inside the section stay where they are; the
                    // polygons take the place of the first key line, in any letter case.
                    ReplaceCase{"InsideKept", "[Normal]\nExtra=1\n; mine\n pointlist = 1,1\nNumPoints=1\n",
                                "[Normal]\r\nExtra=1\n; mine\n" + kNormal.substr(10) + "\r\n" + kShade},
                    ReplaceCase{"NoKeys", "[Normal]\n; empty\n", kNormal + "; empty\n\r\n" + kShade},
                    // A reader that takes the last of two blocks must see the new one too:
                    // the later one stays, as comments.
                    ReplaceCase{"LaterTwinCommentedOut", "[Normal]\nA\n[Other]\nB\n[normal]\nC\n; c\n\n",
                                kNormal + "A\n[Other]\nB\n;[normal]\n;C\n; c\n\n" + "\r\n" + kShade},
                    ReplaceCase{"LastLineWithoutEnd", "[Equalizer]\nNumPoints=0",
                                "[Equalizer]\nNumPoints=0\r\n\r\n" + kNormal + "\r\n" + kShade},
                    // Only a whole section line opens a section.
                    ReplaceCase{"LookAlikesKept", "[Normal] \n;[Normal]\n",
                                "[Normal] \n;[Normal]\n\r\n" + kNormal + "\r\n" + kShade}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

TEST(RegionSections, OneSectionAsAskedForAnAppend) {
  const std::string old = "; x\r\n[normal]\r\nNumPoints=1\r\n[Other]\n[NORMAL]\nNumPoints=4\n;c\n[Normal]";
  EXPECT_EQ(OneSectionAsAsked(old, "Normal"),
            "; x\r\n[Normal]\r\nNumPoints=1\r\n[Other]\n;[NORMAL]\n;NumPoints=4\n;c\n;[Normal]");
  const std::vector<SectionHeading> headings = SectionHeadings(old, "Normal");
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_EQ(headings[0].line, 2);
  EXPECT_EQ(headings[0].text, "[normal]");
  EXPECT_EQ(headings[2].line, 8);
  EXPECT_EQ(SectionNames(old), (std::vector<std::string>{"normal", "Other"}));
  EXPECT_TRUE(HasSection(old, "OTHER"));
  EXPECT_FALSE(HasSection(old, "Equalizer"));
}

TEST(RegionSections, OnlyEightBitTextTakesSections) {
  EXPECT_TRUE(IsEightBitText(""));
  EXPECT_TRUE(IsEightBitText("\xEF\xBB\xBF[Normal]\r\n\xE9"));  // UTF-8, with its mark
  EXPECT_FALSE(IsEightBitText(std::string("[Normal]\0\r\n", 11)));
  EXPECT_FALSE(IsEightBitText("\xFF\xFE"));
  EXPECT_FALSE(IsEightBitText("\xFE\xFF"));
}

}  // namespace
}  // namespace quorvel
