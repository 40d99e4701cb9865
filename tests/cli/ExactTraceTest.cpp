// quorvel-cli trace --exact, end to end: whatever the picture, mode, area
// and style, check finds the region equal to the visible pixels under every
// reading the style promises. tests/data/exact/shapes.bmp (drawn by draw_shapes.py there) holds a
// ring with an island in its hole, a diagonal line, a checkerboard, a blob
// cut by the bitmap's edges and a green staircase, on magenta.

#include <QImage>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/CliRunner.h"

namespace quorvel {
namespace {

using test::CliRun;
using test::FileExists;
using test::ReadBytes;
using test::RunCli;
using test::TempFolder;
using test::TestData;

std::string Shapes() { return TestData("exact/shapes.bmp"); }
std::string SampleSkin() { return std::string(QUORVEL_SAMPLES) + "/skin.bmp"; }

const QRgb kKey = qRgb(255, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

struct MatchCase {
  const char* name;
  std::string (*image)();
  std::vector<std::string> maskOptions;  // given to trace and to check alike
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class ExactTraceMatches : public testing::TestWithParam<MatchCase> {};

struct StylePromise {
  std::string style;
  std::vector<std::string> readings;  // the readings it is exact under
  std::vector<std::string> scales;    // at these scales
};

const std::vector<StylePromise> kStyles = {
    {"rectangles", {"union", "bbox", "alternate", "winding"}, {"1", "2", "3"}},
    {"outlines", {"union", "alternate", "winding"}, {"1", "2", "3"}},
    {"slanted-outlines", {"union", "alternate", "winding"}, {"1"}},
};

TEST_P(ExactTraceMatches, UnderEveryReadingOfTheStyle) {
  const MatchCase& c = GetParam();
  TempFolder scratch;
  for (const auto& [style, readings, scales] : kStyles) {
    const std::string region = scratch.Path(style + ".txt");
    const CliRun trace =
        RunCli(Joined({"trace", c.image(), "--exact", "--exact-style", style, "-o", region}, c.maskOptions));
    ASSERT_EQ(trace.exitCode, 0) << trace.err;
    for (const std::string& scale : scales) {
      for (const std::string& fill : readings) {
        const CliRun check =
            RunCli(Joined({"check", region, c.image(), "--fill", fill, "--scale", scale}, c.maskOptions));
        EXPECT_EQ(check.exitCode, 0) << style << " " << fill << " scale " << scale << "\n" << check.out << check.err;
        EXPECT_NE(check.out.find("Result:           match\n"), std::string::npos) << check.out;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ExactTraceMatches,
    testing::Values(MatchCase{"SampleSkin", SampleSkin, {}},
                    MatchCase{"SampleSkinSolidBody", SampleSkin, {"--mode", "solid", "--colour", "60,100"}},
                    MatchCase{"Shapes", Shapes, {}},
                    MatchCase{"ShapesSolidGreen", Shapes, {"--mode", "solid", "--colour", "3,29"}},
                    // The key colour itself: holes inside holes inside the background.
                    MatchCase{"ShapesSolidKeyColour", Shapes, {"--mode", "solid"}},
                    MatchCase{"ShapesFixedColour", Shapes, {"--colour", "000000"}}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

struct AreaCase {
  const char* name;
  int left, top, right, bottom;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class ExactTraceInArea : public testing::TestWithParam<AreaCase> {};

// check knows no area: the region must hold exactly the visible pixels
// inside the area, so the only mismatches are the visible pixels outside.
TEST_P(ExactTraceInArea, MissesExactlyTheVisiblePixelsOutside) {
  const AreaCase& a = GetParam();
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  const std::string area = std::to_string(a.left) + "," + std::to_string(a.top) + "," + std::to_string(a.right) +
                           "," + std::to_string(a.bottom);
  ASSERT_EQ(RunCli({"trace", Shapes(), "--exact", "--area", area, "-o", region}).exitCode, 0);

  const QImage picture(QString::fromStdString(Shapes()));
  ASSERT_FALSE(picture.isNull());
  for (const char* fill : {"alternate", "winding"}) {
    const std::string diffPath = scratch.Path(std::string(fill) + ".png");
    const CliRun check = RunCli({"check", region, Shapes(), "--fill", fill, "--diff", diffPath});
    EXPECT_EQ(check.exitCode, 4) << check.out << check.err;
    EXPECT_NE(check.out.find("Wrongly inside:   0\n"), std::string::npos) << check.out;
    const QImage diff(QString::fromStdString(diffPath));
    ASSERT_EQ(diff.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const bool visible = (picture.pixel(x, y) | 0xFF000000u) != kKey;
        const bool inArea = x >= a.left && x <= a.right && y >= a.top && y <= a.bottom;
        const QRgb shown = diff.pixel(x, y) | 0xFF000000u;
        EXPECT_EQ(shown == kBlue, visible && !inArea) << fill << " at " << x << "," << y;
        EXPECT_NE(shown, kRed) << fill << " at " << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, ExactTraceInArea,
                         testing::Values(AreaCase{"CutsThroughShapes", 8, 4, 30, 21},
                                         AreaCase{"ReachesPastTheBitmap", 36, 20, 49, 33},
                                         AreaCase{"SinglePixel", 11, 11, 11, 11}),
                         [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST(ExactTrace, ListShowsOneOutlinePerShapeAndWritesNothing) {
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  const CliRun run = RunCli({"trace", Shapes(), "--exact", "--exact-style", "outlines", "--list", "-o", region});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(FileExists(region));
  // The ring with its hole joined in, the island, the line, the
  // checkerboard with its 8 enclosed gaps joined in, the blob and the
  // staircase.
  // The checkerboard's gaps are one-pixel holes of the colour, and say so.
  EXPECT_EQ(run.err,
            "quorvel-cli: warning: 8 one-pixel holes inside the shape: the colour is also drawn in the design.\n"
            "quorvel-cli: warning: the colour also hides 205 pixels inside the shape, away from its edge: it may be "
            "the background's.\n"
            "6 outlines found, 6 added, 0 skipped. Nothing was written.\n");
  EXPECT_NE(run.out.find("      1        "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("yes"), std::string::npos) << "no exact outline lies outside the picture\n" << run.out;
}

// The green staircase alone (rows 24 to 30, each two pixels longer than
// the one above, from x = 2).
TEST(ExactTrace, JsonListsTheWrittenPolygons) {
  TempFolder scratch;
  const std::string outlines = scratch.Path("outlines.txt");
  const CliRun run = RunCli(
      {"trace", Shapes(), "--exact", "--exact-style", "outlines", "--json", "-o", outlines, "--area", "0,22,20,31"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Every step of its side along the pixel edges.
  EXPECT_NE(run.out.find("\"section\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("[[2,24],[3,24],[3,25],[5,25],[5,26],[7,26],[7,27],[9,27],[9,28],[11,28],[11,29],[13,29],"
                         "[13,30],[15,30],[15,31],[2,31]]"),
            std::string::npos)
      << run.out;
  EXPECT_NE(ReadBytes(outlines).find("NumPoints=16\r\nPointList=2,24,3,24,3,25,5,25,5,26,7,26,7,27,9,27,9,28,11,28,"
                                     "11,29,13,29,13,30,15,30,15,31,2,31\r\n"),
            std::string::npos);

  // Slanted: one segment down its side.
  const std::string slanted = scratch.Path("slanted.txt");
  ASSERT_EQ(RunCli({"trace", Shapes(), "--exact", "--exact-style", "slanted-outlines", "-o", slanted, "--area",
                    "0,22,20,31"})
                .exitCode,
            0);
  EXPECT_NE(ReadBytes(slanted).find("NumPoints=4\r\nPointList=2,24,3,24,15,30,2,31\r\n"), std::string::npos);

  // As rectangles, the default: one a row.
  const std::string rectangles = scratch.Path("rectangles.txt");
  const CliRun json = RunCli({"trace", Shapes(), "--exact", "--json", "-o", rectangles, "--area", "0,22,20,31"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_NE(json.out.find("[[2,24],[3,24],[3,25],[2,25]],[[2,25],[5,25],[5,26],[2,26]],"), std::string::npos)
      << json.out;
  EXPECT_NE(ReadBytes(rectangles)
                .find("NumPoints=4,4,4,4,4,4,4\r\nPointList=2,24,3,24,3,25,2,25,2,25,5,25,5,26,2,26,2,26,7,26,7,27,"
                      "2,27,2,27,9,27,9,28,2,28,2,28,11,28,11,29,2,29,2,29,13,29,13,30,2,30,2,30,15,30,15,31,2,31\r\n"),
            std::string::npos)
      << ReadBytes(rectangles);
}

TEST(ExactTrace, StyleNeedsExactAndAKnownName) {
  EXPECT_EQ(RunCli({"trace", Shapes(), "--exact-style", "outlines", "--list"}).exitCode, 1);
  const CliRun unknown = RunCli({"trace", Shapes(), "--exact", "--exact-style", "holes", "--list"});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.err.find("--exact-style takes rectangles, outlines or slanted-outlines"), std::string::npos)
      << unknown.err;
}

// A comb 20,000 pixels wide: its back row and 10,000 teeth make one shape
// of 40,002 corners, more than a polygon may hold. It is cut into bands of
// rows, trace says so, and the region stays the same.
TEST(ExactTrace, ShapeOfTooManyVerticesIsCutIntoBands) {
  TempFolder scratch;
  QImage comb(20000, 3, QImage::Format_RGB32);
  comb.fill(kKey);
  for (int x = 0; x < comb.width(); ++x) {
    comb.setPixel(x, 0, kBlue);
    if (x % 2 == 0) comb.setPixel(x, 1, kBlue);
    if (x % 2 == 0) comb.setPixel(x, 2, kBlue);
  }
  const std::string picture = scratch.Path("comb.png");
  ASSERT_TRUE(comb.save(QString::fromStdString(picture)));
  const std::string region = scratch.Path("region.txt");
  const CliRun trace =
      RunCli({"trace", picture, "--exact", "--exact-style", "outlines", "--colour", "ff00ff", "-o", region});
  ASSERT_EQ(trace.exitCode, 0) << trace.err;
  EXPECT_NE(trace.err.find("Shapes of more than 32767 vertices were cut into "), std::string::npos)
      << trace.err;
  const std::string written = ReadBytes(region);
  EXPECT_NE(written.find("NumPoints=4,4,4,"), std::string::npos) << "the back row, then each tooth apart";
  // Each band holds rectangles here, so even bounding boxes read it exactly.
  const CliRun check = RunCli({"check", region, picture, "--colour", "ff00ff"});
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
}

TEST(ExactTrace, AppendsANewSectionAfterTheOldOnes) {
  TempFolder scratch;
  const std::string region = scratch.Path("region.txt");
  ASSERT_EQ(RunCli({"trace", Shapes(), "-o", region}).exitCode, 0);
  const std::string before = ReadBytes(region);
  const CliRun append = RunCli({"trace", Shapes(), "--exact", "--append", "--section", "Equalizer", "-o", region});
  ASSERT_EQ(append.exitCode, 0) << append.err;
  EXPECT_NE(ReadBytes(region).find(before), std::string::npos) << "the old lines stay as they were";
  for (const char* fill : {"alternate", "winding"}) {
    const CliRun check = RunCli({"check", region, Shapes(), "--section", "Equalizer", "--fill", fill});
    EXPECT_EQ(check.exitCode, 0) << fill << "\n" << check.out;
  }
}

}  // namespace
}  // namespace quorvel
