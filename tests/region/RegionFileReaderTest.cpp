/*
 * Checks ReadRegionSection, which reads the NumPoints and PointList lines of a named section from
 * a stream. It returns either the section's polygons, the line of its heading and any warnings, or
 * an error with a message. Read wraps the bytes in a stream, and Section takes the polygons out or
 * records a failure. Other tests cover which section is chosen, line ends and spacing, the exact
 * wording of each error and warning, counts that do not match the points, and a cap on line
 * length.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "region/RegionFileReader.h"

namespace quorvel {
namespace {

// The defaults let most tests pass only the bytes: the section Normal and the usual line cap.
RegionReadResult Read(const std::string& bytes, const std::string& section = "Normal",
                      std::size_t maxLineLength = kMaxRegionLineLength) {
  std::istringstream in(bytes);
  return ReadRegionSection(in, section, maxLineLength);
}

// An error is reported without stopping the test, and an empty section is returned so that the
// test's later checks fail as well.
RegionSection Section(const RegionReadResult& result) {
  if (const auto* error = std::get_if<RegionReadError>(&result)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<RegionSection>(result);
}

TEST(ReadRegionSection, ReadsTheFirstMatchingSection) {
  const RegionSection section = Section(Read(
      ";comment\r\n\r\n[Equalizer]\r\nNumPoints=3\r\nPointList=0,0,1,0,1,1\r\n"
      "[NORMAL]\r\n; note\r\nOther=1\r\nNumPoints=4,3\r\n\r\n"
      "PointList=10,5,20,5,20,15,10,15,30,2,35,8,25,8\r\n"
      "[Normal]\r\nNumPoints=1\r\nPointList=9,9\r\n"));
  EXPECT_EQ(section.sectionLine, 6);
  ASSERT_EQ(section.polygons.size(), 2u);
  // NumPoints 4,3 splits the 14 numbers into a quadrilateral and a triangle, taking pairs in
  // order.
  EXPECT_EQ(section.polygons, (PolygonList{{{10, 5}, {20, 5}, {20, 15}, {10, 15}}, {{30, 2}, {35, 8}, {25, 8}}}));
}

TEST(ReadRegionSection, LineEndsKeyCaseSpacesAndTrailingCommas) {
  // Lone CR and lone LF end lines too; a merge of no polygons leaves a
  // trailing ",".
  const RegionSection section = Section(Read("[Normal]\rnumpoints= 3 ,\nPOINTLIST=-1, 0,2,0 ,2,32767,\r\n"));
  // Spaces around values and a trailing comma are dropped, and 32767 is still accepted as a
  // coordinate.
  ASSERT_EQ(section.polygons.size(), 1u);
  EXPECT_EQ(section.polygons, (PolygonList{{{-1, 0}, {2, 0}, {2, 32767}}}));

  // An empty NumPoints and a lone comma give no polygons rather than an error.
  const RegionSection empty = Section(Read("[Normal]\r\nNumPoints=\r\nPointList=,\r\n"));
  EXPECT_TRUE(empty.polygons.empty());
}

// The message is the whole expected text, so any change of wording fails the case.
struct MalformedCase {
  const char* name;
  std::string bytes;
  std::string message;
};

class MalformedRegion : public testing::TestWithParam<MalformedCase> {};

// Only the error result passes; a section returned for these bytes fails at once.
TEST_P(MalformedRegion, NamesTheLineAndTheFault) {
  const RegionReadResult result = Read(GetParam().bytes);
  const auto* error = std::get_if<RegionReadError>(&result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->message, GetParam().message);
}

// Value numbers count from 1 among the commas of a line. A heading with a space before its bracket
// matches nothing, and keys under a later section do not count. Values thousands of characters
// long are shown cut short, with their full length in brackets.
INSTANTIATE_TEST_SUITE_P(
    Region, MalformedRegion,
    testing::Values(
        MalformedCase{"NoSection", "[normal ]\r\nNumPoints=0\r\nPointList=\r\n", "there is no section [Normal]."},
        MalformedCase{"EmptyFile", "", "there is no section [Normal]."},
        MalformedCase{"NoNumPoints", "[Normal]\r\nPointList=1,1\r\n[Other]\r\nNumPoints=1\r\n",
                      "the section [Normal] on line 1 has no NumPoints line."},
        MalformedCase{"NoPointList", "\r\n[Normal]\r\nNumPoints=0\r\n",
                      "the section [Normal] on line 2 has no PointList line."},
        MalformedCase{"NotANumber", "[Normal]\r\nNumPoints=3,x\r\nPointList=\r\n",
                      "line 2: NumPoints value 2, \"x\", is not a whole number."},
        MalformedCase{"PlusSign", "[Normal]\r\nNumPoints=1\r\nPointList=+1,2\r\n",
                      "line 3: PointList value 1, \"+1\", is not a whole number."},
        MalformedCase{"LoneMinus", "[Normal]\r\nNumPoints=1\r\nPointList=-,2\r\n",
                      "line 3: PointList value 1, \"-\", is not a whole number."},
        MalformedCase{"EmptyValueInside", "[Normal]\r\nNumPoints=1\r\nPointList=1,,2\r\n",
                      "line 3: PointList value 2 is empty."},
        MalformedCase{"CoordinateTooLarge", "[Normal]\r\nNumPoints=1\r\nPointList=1,32768\r\n",
                      "line 3: PointList value 2, 32768, is outside the range of a 16-bit coordinate "
                      "(-32768 to 32767)."},
        MalformedCase{"CoordinateHuge", "[Normal]\r\nNumPoints=1\r\nPointList=-99999999999999999999,0\r\n",
                      "line 3: PointList value 1, -99999999999999999999, is outside the range of a 16-bit "
                      "coordinate (-32768 to 32767)."},
        MalformedCase{"ThousandsOfDigitsAreCut",
                      "[Normal]\r\nNumPoints=" + std::string(5000, '9') + "\r\nPointList=\r\n",
                      "line 2: NumPoints value 1, 999999999999999999999999... (5000 characters), is outside the "
                      "range of a vertex count (0 to 32767)."},
        MalformedCase{"LongWordIsCut", "[Normal]\r\nNumPoints=1\r\nPointList=1," + std::string(3000, 'x') + "\r\n",
                      "line 3: PointList value 2, \"xxxxxxxxxxxxxxxxxxxxxxxx... (3000 characters)\", is not a whole "
                      "number."},
        MalformedCase{"NegativeCount", "[Normal]\r\nNumPoints=-1\r\nPointList=\r\n",
                      "line 2: NumPoints value 1, -1, is outside the range of a vertex count (0 to 32767)."},
        MalformedCase{"SecondNumPoints", "[Normal]\r\nNumPoints=0\r\nNumPoints=0\r\nPointList=\r\n",
                      "line 3: a second NumPoints line in the section (the first is on line 2)."}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

// (line, the start of the message) of each warning.
using WarningList = std::vector<std::pair<int, std::string>>;

// Keeps each message only up to its first ';' so that the tests pin its start; a message without
// one is kept whole, since find gives npos.
WarningList Warnings(const RegionSection& section) {
  WarningList list;
  for (const RegionWarning& warning : section.warnings) {
    list.emplace_back(warning.line, warning.message.substr(0, warning.message.find(';')));
  }
  return list;
}

TEST(ReadRegionSection, WarnsOfWhatPlayersReadDifferently) {
  // The first matching section, in other letters, is read; the later one is named.
  EXPECT_EQ(Warnings(Section(Read("[NORMAL]\r\nNumPoints=3\r\nPointList=0,0,1,0,1,1\r\n"
                                  "[Other]\r\n[Normal]\r\nNumPoints=0\r\nPointList=\r\n"))),
            (WarningList{{1, "the section is written [NORMAL], not [Normal]"},
                         {5, "the section [Normal] appears again (first on line 1)"}}));
  // Keys in other letters or with spaces around them are still read, with one warning for each
  // line.
  EXPECT_EQ(Warnings(Section(Read("[Normal]\r\n numPoints =3\r\nPOINTLIST=0,0,1,0,1,1\r\n"))),
            (WarningList{{2, "the key is written numPoints, not NumPoints"},
                         {3, "the key is written POINTLIST, not PointList"}}));
  // NumPoints 4,1,2 asks for 7 vertices, which is exactly the 14 numbers given. Polygons 2 and 3
  // have fewer than three vertices: they are kept, and one warning lists them.
  const RegionSection short_ = Section(Read("[Normal]\r\nNumPoints=4,1,2\r\nPointList=0,0,1,0,1,1,0,1,5,5,6,6,7,7\r\n"));
  EXPECT_EQ(Warnings(short_), (WarningList{{2, "2 polygons of fewer than three vertices (2, 3)"}}));
  EXPECT_EQ(short_.polygons.size(), 3u) << "read as written";
  EXPECT_TRUE(Warnings(Section(Read("[Normal]\r\nNumPoints=3\r\nPointList=0,0,1,0,1,1\r\n"))).empty());
}

// Read as far as PointList holds whole polygons; numbers beyond are left.
TEST(ReadRegionSection, CountsThatDoNotAddUpAreReadAsFarAsThePointsGo) {
  // NumPoints 3,3 asks for 12 numbers but only 10 are given, so the incomplete second polygon is
  // dropped and the warning falls on the PointList line.
  const RegionSection fewer = Section(Read("[Normal]\r\nNumPoints=3,3\r\nPointList=0,0,4,0,4,4,9,9,8,8\r\n"));
  EXPECT_EQ(Warnings(fewer), (WarningList{{3, "PointList holds 10 numbers, but NumPoints on line 2 asks for 12 (two "
                                              "for each of 6 vertices)"}}));
  EXPECT_EQ(fewer.polygons, (PolygonList{{{0, 0}, {4, 0}, {4, 4}}}));

  // The seventh number is left over; the triangle is still read and one warning is given.
  const RegionSection more = Section(Read("[Normal]\r\nNumPoints=3\r\nPointList=0,0,4,0,4,4,9\r\n"));
  EXPECT_EQ(Warnings(more).size(), 1u);
  EXPECT_EQ(more.polygons, (PolygonList{{{0, 0}, {4, 0}, {4, 4}}}));
}

TEST(ReadRegionSection, RefusesAHugeLineWithoutHoldingIt) {
  std::string points;
  for (int i = 0; i < 100; ++i) points += "1,";
  const std::string bytes = "[Normal]\r\nNumPoints=50\r\nPointList=" + points + "\r\n";
  const RegionReadResult result = Read(bytes, "Normal", 64);
  const auto* error = std::get_if<RegionReadError>(&result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->message, "line 3: the line is longer than 64 bytes.");
  EXPECT_TRUE(std::holds_alternative<RegionSection>(Read(bytes, "Normal", 300)));
}

}  // namespace
}  // namespace quorvel
