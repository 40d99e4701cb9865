// quorvel-cli check, end to end, against tests/data/trace/block.bmp: 12
// visible pixels, the block at x 2..5, y 2..4.

#include <QImage>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/CliRunner.h"

namespace quorvel {
namespace {

using test::CliRun;
using test::RunCli;
using test::TempFolder;
using test::TestData;
using test::WriteBytes;

// Twelve visible pixels, x 2..5 and y 2..4, so the rectangle 2,2 to 6,5 matches it exactly.
std::string Block() { return TestData("trace/block.bmp"); }

// Expected report for a single reading, from the visible-pixel line on. The result is "match" only
// when both wrong counts are zero: Report(9, 0, 3) ends in "differ".
std::string Report(long region, long inside, long outside) {
  return "Visible pixels:   12\nRegion pixels:    " + std::to_string(region) +
         "\nWrongly inside:   " + std::to_string(inside) + "\nWrongly outside:  " + std::to_string(outside) +
         "\nResult:           " + (inside + outside == 0 ? "match" : "differ") + "\n";
}

// The count is fixed at 4, so callers pass exactly four x,y pairs. CRLF line ends are kept as the
// region files have them.
std::string OnePolygon(const std::string& points) { return "[Normal]\r\nNumPoints=4\r\nPointList=" + points + "\r\n"; }

// Without --fill, check prints one line per reading and a combined result. With one --fill it
// prints the region count and the Report layout instead.
TEST(CheckCommand, TheBlocksOwnRectangleMatchesUnderEveryReading) {
  const std::string region = TestData("cli/rectangle.region.txt");
  const CliRun run = RunCli({"check", region, Block()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Region:           section [Normal] of \"" + region + "\", 1 polygons\n"
                     "Visible pixels:   12\n"
                     "union:            match   0 wrongly inside, 0 wrongly outside\n"
                     "bbox:             match   0 wrongly inside, 0 wrongly outside\n"
                     "alternate:        match   0 wrongly inside, 0 wrongly outside\n"
                     "winding:          match   0 wrongly inside, 0 wrongly outside\n"
                     "Result:           match under every reading\n");
  const CliRun one = RunCli({"check", region, Block(), "--fill", "alternate"});
  EXPECT_EQ(one.exitCode, 0) << one.err;
  EXPECT_EQ(one.out, "Region:           section [Normal] of \"" + region + "\", 1 polygons, alternate fill\n" +
                         Report(12, 0, 0));
}

// exitCode is 0 for a match and 4 for a difference. report is compared exactly against the output
// from "Visible" to its end.
struct CoverageCase {
  const char* name;
  std::string section;
  int exitCode;
  std::string report;  // from the visible pixels on
};

// Without this, gtest would print each failing parameter as raw bytes; this prints only its name.
void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }

class CoverageReading : public testing::TestWithParam<CoverageCase> {};

// The header line is checked only for its ", coverage fill" ending. Everything after it must equal
// the case's report exactly.
TEST_P(CoverageReading, JudgesScaleOneAndCountsTheSeamsOfFractionalScales) {
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  WriteBytes(region, GetParam().section);
  const CliRun run = RunCli({"check", region, Block(), "--fill", "coverage"});
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
  EXPECT_NE(run.out.find(", coverage fill\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(run.out.find("Visible")), GetParam().report);
}

// In SlantedTriangle, 3 whole pixels plus 9 wrongly outside make the 12 visible ones. The 6 partly
// covered pixels therefore count as outside, and the run exits 4.
INSTANTIATE_TEST_SUITE_P(
    Check, CoverageReading,
    testing::Values(
        CoverageCase{"OneRectangle", OnePolygon("2,2,6,2,6,5,2,5"), 0,
                     "Visible pixels:   12\nRegion pixels:    12\nPartly covered:   0\nWrongly inside:   0\n"
                     "Wrongly outside:  0\nSeams at 1.25:    0\nSeams at 1.5:     0\nResult:           match\n"},
        // Split at x = 3, which lands inside a device pixel at 1.25 (3.75)
        // and at 1.5 (4.5): a seam down each of the rows covered whole.
        CoverageCase{"TwoRectanglesSharingAnEdge",
                     "[Normal]\r\nNumPoints=4,4\r\nPointList=2,2,3,2,3,5,2,5,3,2,6,2,6,5,3,5\r\n", 0,
                     "Visible pixels:   12\nRegion pixels:    12\nPartly covered:   0\nWrongly inside:   0\n"
                     "Wrongly outside:  0\nSeams at 1.25:    3\nSeams at 1.5:     4\nResult:           match\n"},
        // Cut from (2,2) to (6,5) by a slanted edge: the pixels it crosses
        // are partly covered.
        CoverageCase{"SlantedTriangle", "[Normal]\r\nNumPoints=3\r\nPointList=2,2,6,5,2,5\r\n", 4,
                     "Visible pixels:   12\nRegion pixels:    3\nPartly covered:   6\nWrongly inside:   0\n"
                     "Wrongly outside:  9\nSeams at 1.25:    0\nSeams at 1.5:     0\nResult:           differ\n"}),
    [](const testing::TestParamInfo<CoverageCase>& info) { return std::string(info.param.name); });

// region is the expected pixel count of the shifted rectangle. The two wrong counts are the pixels
// it gains or loses against the block.
struct MissCase {
  const char* name;
  std::string points;
  long region;
  long wronglyInside;
  long wronglyOutside;
};

class OnePixelMiss : public testing::TestWithParam<MissCase> {};

// Each case moves one side of the block's rectangle by one pixel. LeftTooFarIn, x 3..6, keeps 3
// columns by 3 rows, which is 9 pixels. It loses the column x = 2, so 3 pixels are wrongly
// outside.
TEST_P(OnePixelMiss, IsCountedOnItsSide) {
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  WriteBytes(region, OnePolygon(GetParam().points));
  const CliRun run = RunCli({"check", region, Block(), "--fill", "alternate"});
  EXPECT_EQ(run.exitCode, 4) << run.err;
  EXPECT_NE(run.out.find(Report(GetParam().region, GetParam().wronglyInside, GetParam().wronglyOutside)),
            std::string::npos)
      << run.out;
}

// Right and bottom edges of a polygon lie outside the region, so the
// block's rectangle ends at 6 and 5.
INSTANTIATE_TEST_SUITE_P(
    Block, OnePixelMiss,
    testing::Values(MissCase{"LeftTooFarIn", "3,2,6,2,6,5,3,5", 9, 0, 3},
                    MissCase{"LeftTooFarOut", "1,2,6,2,6,5,1,5", 15, 3, 0},
                    MissCase{"TopTooFarIn", "2,3,6,3,6,5,2,5", 8, 0, 4},
                    MissCase{"TopTooFarOut", "2,1,6,1,6,5,2,5", 16, 4, 0},
                    MissCase{"RightTooFarIn", "2,2,5,2,5,5,2,5", 9, 0, 3},
                    MissCase{"RightTooFarOut", "2,2,7,2,7,5,2,5", 15, 3, 0},
                    MissCase{"BottomTooFarIn", "2,2,6,2,6,4,2,4", 8, 0, 4},
                    MissCase{"BottomTooFarOut", "2,2,6,2,6,6,2,6", 16, 4, 0}),
    [](const testing::TestParamInfo<MissCase>& info) { return info.param.name; });

// Two polygons running the same way round, the second inside the first:
// alternate cuts it out as a hole; winding, union and bounding boxes keep
// it filled.
TEST(CheckCommand, ReadingDecidesOverlappingPolygons) {
  // Without --fill, one differing reading is enough for exit 4. The result line then names that
  // reading.
  const std::string region = TestData("cli/overlap.region.txt");
  const CliRun every = RunCli({"check", region, Block()});
  EXPECT_EQ(every.exitCode, 4);
  EXPECT_NE(every.out.find("union:            match   0 wrongly inside, 0 wrongly outside\n"
                           "bbox:             match   0 wrongly inside, 0 wrongly outside\n"
                           "alternate:        differ  0 wrongly inside, 2 wrongly outside\n"
                           "winding:          match   0 wrongly inside, 0 wrongly outside\n"
                           "Result:           differ under alternate\n"),
            std::string::npos)
      << every.out;

  // Alternate loses the 2 pixels of the inner polygon: 12 - 2 = 10 region pixels.
  const CliRun alternate = RunCli({"check", region, Block(), "--fill", "alternate"});
  EXPECT_EQ(alternate.exitCode, 4);
  EXPECT_NE(alternate.out.find(Report(10, 0, 2)), std::string::npos) << alternate.out;

  const CliRun winding = RunCli({"check", region, Block(), "--fill", "winding"});
  EXPECT_EQ(winding.exitCode, 0) << winding.err;
  EXPECT_NE(winding.out.find("2 polygons, winding fill\n" + Report(12, 0, 0)), std::string::npos) << winding.out;
}

// ASSERT stops the test when trace fails, so check never runs on a region file that was not
// written.
TEST(CheckCommand, TracedRegionMatchesInBothFillModes) {
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  ASSERT_EQ(RunCli({"trace", Block(), "-o", region, "--keep-outside"}).exitCode, 0);
  for (const char* fill : {"alternate", "winding"}) {
    const CliRun run = RunCli({"check", region, Block(), "--fill", fill});
    EXPECT_EQ(run.exitCode, 0) << fill << "\n" << run.out << run.err;
  }
}

TEST(CheckCommand, SolidModeComparesWithThePickedColour) {
  const CliRun run = RunCli({"check", TestData("cli/rectangle.region.txt"), Block(), "--mode", "solid", "--colour", "4,3"});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

// Filled, they add nothing; as bounding boxes, the two-vertex polygon
// (0,0) (9,7) covers the picture's 9 x 7 pixels from the top left.
TEST(CheckCommand, DegeneratePolygonsAreReported) {
  // NumPoints=2,4,1 gives polygons 1 and 3 fewer than three vertices. Under bbox the first covers
  // 9 x 7 = 63 pixels, and 63 - 12 visible = 51 wrongly inside.
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  WriteBytes(region, "[Normal]\r\nNumPoints=2,4,1\r\nPointList=0,0,9,7,2,2,6,2,6,5,2,5,4,4\r\n");
  const CliRun run = RunCli({"check", region, Block()});
  EXPECT_EQ(run.exitCode, 4) << run.err;
  EXPECT_NE(run.out.find("Degenerate:       2 polygons of fewer than three vertices: 1, 3\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("bbox:             differ  51 wrongly inside, 0 wrongly outside\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Result:           differ under bbox\n"), std::string::npos) << run.out;
}

// Without --fill the diff is drawn from the union reading. The region x 3..5, y 2..5 misses the
// column x = 2 (blue) and adds the row y = 5 (red).
TEST(CheckCommand, DiffPictureShowsBothKindsOfMismatch) {
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  const std::string diff = scratch.Path("diff.png");
  // One column short on the left, one row too many at the bottom.
  WriteBytes(region, OnePolygon("3,2,6,2,6,6,3,6"));
  const CliRun run = RunCli({"check", region, Block(), "--diff", diff});
  ASSERT_EQ(run.exitCode, 4) << run.err;

  const QImage picture(QString::fromStdString(diff));
  ASSERT_EQ(picture.size(), QSize(10, 8));
  const QRgb red = qRgb(255, 0, 0);
  const QRgb blue = qRgb(0, 0, 255);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool wronglyOutside = x == 2 && y >= 2 && y <= 4;
      const bool wronglyInside = y == 5 && x >= 3 && x <= 5;
      const QRgb expected = wronglyOutside ? blue : wronglyInside ? red : 0;
      // Setting the alpha byte makes the comparison ignore whatever alpha the saved picture
      // carries.
      const QRgb pixel = picture.pixel(x, y) | 0xFF000000u;
      if (expected != 0) {
        EXPECT_EQ(pixel, expected) << x << "," << y;
      } else {
        EXPECT_TRUE(pixel != red && pixel != blue) << x << "," << y;
      }
    }
  }
  // Matching pixels show the picture faded towards white.
  EXPECT_EQ(picture.pixel(0, 0) | 0xFF000000u, qRgb(255, 191, 255));
  EXPECT_EQ(picture.pixel(4, 3) | 0xFF000000u, qRgb(199, 203, 223));
}

// The block with a hole written as a polygon of its own, counter-clockwise:
// filled in by union, cut out by alternate (pixels (3,3) and (4,3)).
TEST(CheckCommand, DiffPictureDrawsTheReadingAskedForUnionByDefault) {
  // Exit 4 even for the union picture, since the run with no --fill judges every reading. The hole
  // x 3..4, y 3 shows blue only under alternate.
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  WriteBytes(region, "[Normal]\r\nNumPoints=4,4\r\nPointList=2,2,6,2,6,5,2,5,3,3,3,4,5,4,5,3\r\n");
  // The scan goes row by row, then column by column, so found lists pixels in that order. The
  // expected vector must follow it.
  const auto bluePixels = [](const std::string& path) {
    const QImage picture(QString::fromStdString(path));
    std::vector<std::pair<int, int>> found;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if ((picture.pixel(x, y) | 0xFF000000u) == qRgb(0, 0, 255)) found.emplace_back(x, y);
      }
    }
    return found;
  };
  const std::string unionDiff = scratch.Path("union.png");
  EXPECT_EQ(RunCli({"check", region, Block(), "--diff", unionDiff}).exitCode, 4) << "alternate and winding differ";
  EXPECT_TRUE(bluePixels(unionDiff).empty());
  const std::string alternateDiff = scratch.Path("alternate.png");
  EXPECT_EQ(RunCli({"check", region, Block(), "--fill", "alternate", "--diff", alternateDiff}).exitCode, 4);
  EXPECT_EQ(bluePixels(alternateDiff), (std::vector<std::pair<int, int>>{{3, 3}, {4, 3}}));
}

// Warnings go to standard error with the file and line and leave the
// verdict alone; --strict turns them into a failure of their own, while a
// region that differs still says so.
TEST(CheckCommand, WarningsAndStrict) {
  // The lowercase section is still found. Only its spelling draws the warning, which is checked
  // byte for byte on standard error.
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  WriteBytes(region, "[normal]\r\nNumPoints=4\r\nPointList=2,2,6,2,6,5,2,5\r\n");
  const std::string warning = "quorvel-cli: warning: \"" + region +
                              "\" line 1: the section is written [normal], not [Normal]; a player that matches "
                              "names exactly will not find it.\n";
  const CliRun plain = RunCli({"check", region, Block()});
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.err, warning);
  EXPECT_NE(plain.out.find("Result:           match under every reading\n"), std::string::npos) << plain.out;

  const CliRun strict = RunCli({"check", region, Block(), "--strict"});
  EXPECT_EQ(strict.exitCode, 6);
  EXPECT_EQ(strict.err, warning);

  // The extra row y = 5 makes the region differ, and exit 4 is reported instead of the strict
  // failure's 6.
  WriteBytes(region, "[normal]\r\nNumPoints=4\r\nPointList=2,2,6,2,6,6,2,6\r\n");
  EXPECT_EQ(RunCli({"check", region, Block(), "--strict"}).exitCode, 4);

  WriteBytes(region, "[Normal]\r\nNumPoints=4\r\nPointList=2,2,6,2,6,5,2,5\r\n");
  const CliRun clean = RunCli({"check", region, Block(), "--strict"});
  EXPECT_EQ(clean.exitCode, 0);
  EXPECT_EQ(clean.err, "");
}

// region is empty for a case that needs no file, so check is given a path that does not exist.
struct CheckFailureCase {
  const char* name;
  std::string region;  // written to the region file; empty: no file
  std::vector<std::string> options;
  int exitCode;
  std::string message;
};

class CheckFailures : public testing::TestWithParam<CheckFailureCase> {};

TEST_P(CheckFailures, ExitWithTheirCodeAndMessage) {
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  if (!GetParam().region.empty()) WriteBytes(region, GetParam().region);
  std::vector<std::string> args = {"check", region, Block()};
  // "{scratch}" becomes the scratch folder's own path, a directory, so writing the difference
  // picture there fails with exit 3.
  for (const auto& option : GetParam().options) args.push_back(option == "{scratch}" ? scratch.Path("") : option);
  const CliRun run = RunCli(args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Check, CheckFailures,
    testing::Values(
        CheckFailureCase{"MissingRegionFile", "", {}, 2, "Cannot read the region file"},
        CheckFailureCase{"MalformedLine", ";x\r\n[Normal]\r\nNumPoints=4\r\nPointList=2,2,6,2,6,five,2,5\r\n", {}, 2,
                         "region.txt\": line 4: PointList value 6, \"five\", is not a whole number."},
        CheckFailureCase{"MissingSection", "[Equalizer]\r\nNumPoints=0\r\nPointList=\r\n", {}, 2,
                         "there is no section [Normal]."},
        CheckFailureCase{"DiffNotWritable", OnePolygon("2,2,6,2,6,5,2,5"), {"--diff", "{scratch}"}, 3,
                         "Could not write the difference picture"},
        CheckFailureCase{"BadFillRule", OnePolygon("2,2,6,2,6,5,2,5"), {"--fill", "evenodd"}, 1,
                         "--fill takes union, bbox, alternate, winding or coverage"},
        CheckFailureCase{"CoverageAtAScale", OnePolygon("2,2,6,2,6,5,2,5"), {"--fill", "coverage", "--scale", "2"}, 1,
                         "--fill coverage judges scale 1"}),
    [](const testing::TestParamInfo<CheckFailureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
