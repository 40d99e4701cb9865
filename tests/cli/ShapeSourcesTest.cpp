// What says where a skin's windows are transparent: a colour given, the
// skin's own region file, or nothing (the plain rectangle stays); warnings
// on a colour that looks wrong; sizes from skin.hints; `convert` of a bare
// region file; and appends and merges that keep what players read.

#include <gtest/gtest.h>

#include <sstream>

#include "support/SkinFixtures.h"
#include "region/RegionFileReader.h"
#include "region/RegionReadings.h"
#include "support/CliRunner.h"

namespace quorvel {
namespace {

using test::CliRun;
using test::Drawn;
using test::Listing;
using test::PictureBytes;
using test::ReadBytes;
using test::RunCli;
using test::TempFolder;
using test::WriteBytes;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const QRgb kFrame = qRgb(20, 20, 20);
const QRgb kGrey = qRgb(200, 200, 200);

// A rectangular main bitmap as many skins ship it without a region file: a
// one-pixel dark frame around a grey face, with a few pixels of the frame's
// colour drawn into the face (text, a pin-hole design).
QImage FramedMain(bool pinHoles) {
  return Drawn(275, 116, [pinHoles](int x, int y) {
    const bool frame = x == 0 || y == 0 || x == 274 || y == 115;
    const bool dot = pinHoles && y == 50 && x % 20 == 10;
    return frame || dot ? kFrame : kGrey;
  });
}

std::vector<RegionSection> Sections(const std::string& bytes, const std::vector<std::string>& names) {
  std::vector<RegionSection> sections;
  for (const std::string& name : names) {
    std::istringstream in(bytes);
    RegionReadResult read = ReadRegionSection(in, name);
    if (auto* error = std::get_if<RegionReadError>(&read)) {
      ADD_FAILURE() << name << ": " << error->message;
      return {};
    }
    sections.push_back(std::get<RegionSection>(std::move(read)));
  }
  return sections;
}

RegionMask Read(const RegionSection& section, RegionReading reading, int width, int height) {
  return ReadRegion(PolygonList(section.polygons), reading, 0, 0, width, height);
}

class RectangularSkin : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    test::WriteSkinFolder(skin, {{"main.bmp", PictureBytes(FramedMain(GetParam()))}});
  }

  TempFolder scratch;
  const std::string skin = scratch.Path("skin");
};

// Without a colour nothing is guessed: the skin stays as its author drew it.
// --colour auto still takes the top-left pixel, and says what that looks like.
TEST_P(RectangularSkin, IsLeftWholeWithoutAColourAndWarnedWithAuto) {
  const CliRun plain = RunCli({"skin", skin});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(Listing(skin), "main.bmp ");
  EXPECT_TRUE(Has(plain.out, "Normal       main.bmp       left out: no transparent colour given; the player shows "
                             "the plain rectangle; give --colour to shape it"))
      << plain.out;
  EXPECT_TRUE(Has(plain.err, "no section to write, 4 sections left out; nothing was written.")) << plain.err;

  const CliRun guessed = RunCli({"skin", skin, "--colour", "auto", "--dry-run"});
  ASSERT_EQ(guessed.exitCode, 0) << guessed.err;
  EXPECT_TRUE(Has(guessed.out, "Normal       main.bmp       colour 141414 (auto, the top-left pixel), ")) << guessed.out;
  const char* const frameWarning = "warning: 778 transparent pixels lie only along the edge, like a frame";
  const char* const pinWarning = "warning: 14 one-pixel holes inside the shape";
  EXPECT_EQ(Has(guessed.out, frameWarning), !GetParam()) << guessed.out;
  EXPECT_EQ(Has(guessed.out, pinWarning), GetParam()) << guessed.out;
  EXPECT_TRUE(Has(guessed.out, GetParam() ? "792 pixels transparent" : "778 pixels transparent")) << guessed.out;

  // trace gives the same warnings on standard error.
  const std::string picture = scratch.Path("main.bmp");
  WriteBytes(picture, PictureBytes(FramedMain(GetParam())));
  const CliRun traced = RunCli({"trace", picture, "--exact", "-o", scratch.Path("region.txt")});
  ASSERT_EQ(traced.exitCode, 0) << traced.err;
  EXPECT_EQ(Has(traced.err, "quorvel-cli: warning: 778 transparent pixels lie only along the edge"), !GetParam())
      << traced.err;
  EXPECT_EQ(Has(traced.err, "quorvel-cli: warning: 14 one-pixel holes inside the shape"), GetParam()) << traced.err;
}

INSTANTIATE_TEST_SUITE_P(Skins, RectangularSkin, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "PinHoles" : "Frame");
                         });

// A shaped skin's own region file says where it is transparent: its polygons
// are read as the format's home platform fills them and written as rectangles.
TEST(SkinRegionFile, IsConvertedToRectanglesWithoutABitmap) {
  TempFolder scratch;
  const std::string skin = scratch.Path("skin");
  // Two squares running the same way round, overlapping at 10..19 x 10..19:
  // alternate fill cuts the overlap out, winding fill keeps it. The second
  // reaches beyond the 275 x 14 shaded window, which clips it.
  const std::string old =
      "; by the author\r\n[Normal]\r\nNumPoints=4,4\r\nPointList=0,0,20,0,20,20,0,20,10,10,30,10,30,30,10,30\r\n"
      "[WindowShade]\r\nNumPoints=4\r\nPointList=5,0,300,0,300,14,5,14\r\n";
  test::WriteSkinFolder(skin, {{"region.txt", old}});

  const CliRun refused = RunCli({"skin", skin});
  EXPECT_EQ(refused.exitCode, 1) << "writing over the region file needs --replace or --merge";
  EXPECT_EQ(ReadBytes(skin + "/region.txt"), old);

  for (const char* reading : {"alternate", "winding"}) {
    SCOPED_TRACE(reading);
    const CliRun run = RunCli({"skin", skin, "--merge", "--reading", reading});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "Normal       -              region file, ")) << run.out;
    EXPECT_TRUE(Has(run.out, "note: the old polygons' alternate and winding fill differ by 100 pixels")) << run.out;
    EXPECT_TRUE(Has(run.out, std::string("was: 2 polygons, 8 vertices; exact under ") +
                                 (std::string(reading) == "alternate" ? "alternate; union, bbox and winding differ"
                                                                      : "union, bbox and winding; alternate differs")))
        << run.out;
    const std::string region = ReadBytes(skin + "/region.txt");
    EXPECT_EQ(region.substr(0, 17), "; by the author\r\n");
    const auto oldSections = Sections(old, {"Normal", "WindowShade"});
    const auto newSections = Sections(region, {"Normal", "WindowShade"});
    ASSERT_EQ(newSections.size(), 2u);
    const RegionReading home = std::string(reading) == "alternate" ? RegionReading::Alternate : RegionReading::Winding;
    for (const RegionReading player : kAllReadings) {
      EXPECT_EQ(Read(newSections[0], player, 275, 116).inside, Read(oldSections[0], home, 275, 116).inside)
          << ReadingName(player);
      EXPECT_EQ(Read(newSections[1], player, 275, 14).inside, Read(oldSections[1], home, 275, 14).inside)
          << ReadingName(player);
    }
    WriteBytes(skin + "/region.txt", old);
  }
}

// A section that cannot be read is left out, and a merge keeps it as it was.
TEST(SkinRegionFile, SectionThatCannotBeReadIsLeftAlone) {
  TempFolder scratch;
  const std::string skin = scratch.Path("skin");
  const std::string broken = "[Normal]\r\nNumPoints=4\r\nPointList=0,0,x\r\n";
  test::WriteSkinFolder(skin, {{"region.txt", broken + "[WindowShade]\r\nNumPoints=4\r\nPointList=0,0,9,0,9,9,0,9\r\n"}});
  const CliRun run = RunCli({"skin", skin, "--merge", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "\"hidden\":null,\"outcome\":\"unusable\",\"note\":\"the region file's section cannot be "
                           "read: line 3: "))
      << run.out;
  EXPECT_TRUE(Has(run.out, "\"source\":\"region file\",\"colour\":null,\"hidden\":3769,\"outcome\":\"converted\""))
      << run.out;
  EXPECT_EQ(ReadBytes(skin + "/region.txt").substr(0, broken.size()), broken);
}

// Audacious opens the main window at the size skin.hints gives and applies
// Normal to it.
TEST(SkinHints, SizeTheMainWindowWhereTheBitmapHoldsIt) {
  TempFolder scratch;
  const std::string skin = scratch.Path("skin");
  // 425 x 100 (less than the usual 116 rows), its top-left corner cut away.
  const auto visible = [](int x, int y) { return x >= 3 || y >= 3; };
  test::WriteSkinFolder(skin, {{"Main.bmp", PictureBytes(Drawn(425, 100, [&visible](int x, int y) {
                                  return visible(x, y) ? kGrey : test::kKey;
                                }))},
                               {"SKIN.HINTS", "[skin]\r\nmainwinWidth=425\r\nmainwinHeight=100\r\n"}});
  const CliRun run = RunCli({"skin", skin, "--colour", "FF00FF"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "size: 425 x 100 from skin.hints")) << run.out;
  EXPECT_TRUE(Has(run.out, "9 pixels transparent")) << run.out;
  EXPECT_EQ(test::SectionMismatch(ReadBytes(skin + "/region.txt"), "Normal", 425, 100, visible), "");

  // Hints larger than the bitmap leave the usual part, and say so.
  WriteBytes(skin + "/SKIN.HINTS", "[skin]\nmainwinWidth=500\nmainwinHeight=100\n");
  const CliRun larger = RunCli({"skin", skin, "--colour", "FF00FF", "--dry-run"});
  EXPECT_TRUE(Has(larger.out, "size: skin.hints asks 500 x 100, more than the bitmap holds")) << larger.out;
  EXPECT_TRUE(Has(larger.out, "too small for its part, 275 x 116 at 0,0")) << larger.out;
}

// A file the trace cycle wrote: a disc with slanted edges around a hole that
// is a polygon of its own, which only the alternate fill reads right.
// Converted, every reading gives the alternate fill's pixels.
TEST(ConvertCommand, GivesEveryReaderTheHomePlatformsRegion) {
  TempFolder scratch;
  const auto visible = [](int x, int y) {
    const int dx = x - 30;
    const int dy = y - 25;
    const bool disc = dx * dx + dy * dy < 22 * 22;
    const bool hole = x >= 24 && x < 36 && y >= 20 && y < 30;
    return disc && !hole;
  };
  const std::string picture = scratch.Path("disc.bmp");
  WriteBytes(picture, PictureBytes(Drawn(60, 50, [&visible](int x, int y) { return visible(x, y) ? kGrey : test::kKey; })));
  const std::string traced = scratch.Path("traced.txt");
  ASSERT_EQ(RunCli({"trace", picture, "-o", traced, "--section", "Normal"}).exitCode, 0);
  const std::string old = ReadBytes(traced);

  const std::string converted = scratch.Path("converted.txt");
  const CliRun run = RunCli({"convert", traced, "-o", converted});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "[Normal]: 2 polygons, ")) << run.out;
  // The hole runs the same way round as the disc, so winding fills it too.
  EXPECT_TRUE(Has(run.out, "the old polygons were exact under alternate; union, bbox and winding differ")) << run.out;
  EXPECT_TRUE(Has(run.out, "note: their alternate and winding fill differ by 119 pixels")) << run.out;
  EXPECT_TRUE(Has(run.err, "1 section converted to rectangles under the alternate reading and written to \"" +
                               converted + "\"; sections already exact under some reading: all."))
      << run.err;
  const RegionSection before = Sections(old, {"Normal"}).at(0);
  const RegionSection after = Sections(ReadBytes(converted), {"Normal"}).at(0);
  const RegionMask home = Read(before, RegionReading::Alternate, 64, 54);
  EXPECT_EQ(Read(after, RegionReading::Union, 64, 54).inside, home.inside);
  EXPECT_EQ(Read(after, RegionReading::BoundingBoxes, 64, 54).inside, home.inside);
  EXPECT_NE(Read(before, RegionReading::Union, 64, 54).inside, home.inside) << "the hole is filled in";

  const CliRun again = RunCli({"convert", traced, "-o", converted});
  EXPECT_EQ(again.exitCode, 1) << "never overwrites silently";
  const CliRun json = RunCli({"convert", traced, "-o", converted, "--replace", "--json", "--section", "normal"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_TRUE(Has(json.out, "\"exact_share\":\"some\"")) << json.out;
  EXPECT_TRUE(Has(json.out, "\"already_exact\":\"all\"")) << json.out;
}

// A region file is 8-bit text: its section names need not be UTF-8, the JSON
// report always is.
TEST(ConvertCommand, JsonNamesASectionOfOtherBytesInUtf8) {
  TempFolder scratch;
  const std::string latin1 = scratch.Path("latin1.txt");
  WriteBytes(latin1, "[Caf\xE9 \xC3\xA9]\r\nNumPoints=4\r\nPointList=0,0,9,0,9,9,0,9\r\n");
  const CliRun run = RunCli({"convert", latin1, "-o", scratch.Path("out.txt"), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "{\"sections\":[{\"section\":\"Caf\\ufffd \xC3\xA9\",")) << run.out;
  EXPECT_TRUE(Has(ReadBytes(scratch.Path("out.txt")), "[Caf\xE9 \xC3\xA9]\r\n")) << "the file keeps the bytes";
}

TEST(ConvertCommand, RefusesWhatItCannotRead) {
  TempFolder scratch;
  const std::string none = scratch.Path("none.txt");
  WriteBytes(none, "; nothing here\r\n");
  const CliRun empty = RunCli({"convert", none, "-o", "-"});
  EXPECT_EQ(empty.exitCode, 2);
  EXPECT_TRUE(Has(empty.err, "holds no section to convert")) << empty.err;

  const std::string broken = scratch.Path("broken.txt");
  WriteBytes(broken, "[Normal]\r\nNumPoints=4\r\nPointList=0,0,x\r\n");
  const CliRun malformed = RunCli({"convert", broken, "-o", "-"});
  EXPECT_EQ(malformed.exitCode, 2);
  EXPECT_TRUE(Has(malformed.err, "line 3")) << malformed.err;
}

// trace --append into a section players would read otherwise: the heading is
// written as asked and the section kept once, with warnings naming the lines.
TEST(TraceAppend, WritesTheSectionAsEveryPlayerReadsIt) {
  TempFolder scratch;
  const std::string picture = scratch.Path("main.bmp");
  WriteBytes(picture, PictureBytes(test::MainBitmap()));
  const std::string region = scratch.Path("region.txt");

  WriteBytes(region, "[normal]\r\nNumPoints=4\r\nPointList=0,0,2,0,2,2,0,2\r\n");
  const CliRun otherCase = RunCli({"trace", picture, "--exact", "-o", region, "--append"});
  ASSERT_EQ(otherCase.exitCode, 0) << otherCase.err;
  EXPECT_TRUE(Has(otherCase.err, "warning: \"" + region + "\" line 1: the section is written [normal]; it is written "
                                 "[Normal] now"))
      << otherCase.err;
  std::string bytes = ReadBytes(region);
  EXPECT_FALSE(Has(bytes, "[normal]")) << bytes;
  EXPECT_TRUE(Has(bytes, "\r\n[Normal]\r\nNumPoints=4,")) << bytes;

  WriteBytes(region, "[Normal]\r\nNumPoints=4\r\nPointList=0,0,2,0,2,2,0,2\r\n[Normal]\r\nNumPoints=4\r\n"
                     "PointList=5,5,9,5,9,9,5,9\r\n");
  const CliRun twice = RunCli({"trace", picture, "--exact", "-o", region, "--append"});
  ASSERT_EQ(twice.exitCode, 0) << twice.err;
  EXPECT_TRUE(Has(twice.err, "line 4: [Normal] again (first on line 1); made a comment")) << twice.err;
  bytes = ReadBytes(region);
  EXPECT_TRUE(Has(bytes, ";[Normal]\r\n;NumPoints=4\r\n;PointList=5,5,9,5,9,9,5,9\r\n")) << bytes;
  const CliRun check = RunCli({"check", region, picture, "--strict", "--fill", "union"});
  EXPECT_FALSE(Has(check.err, "appears again")) << check.err;
}

// skin --merge rewrites the section's heading and its two polygon lines, and
// keeps the rest of the section: comments, other keys. A file that is not
// 8-bit text could not be read with sections added to it.
TEST(SkinMerge, KeepsEveryByteOutsideTheLinesItRewrites) {
  TempFolder scratch;
  const std::string skin = scratch.Path("skin");
  test::WriteSkinFolder(skin, test::TwoBitmapSkin());
  WriteBytes(skin + "/region.txt",
             "[normal]\nExtra=1\n; mine\nNumPoints=3\nPointList=0,0,1,0,1,1\n\n[Normal]\nNumPoints=1\nPointList=0,0\n");
  const CliRun run = RunCli({"skin", skin, "--merge", "--colour", "Normal=FF00FF"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string region = ReadBytes(skin + "/region.txt");
  EXPECT_EQ(region.substr(0, 28), "[Normal]\r\nExtra=1\n; mine\nNum") << region;
  EXPECT_TRUE(Has(region, "\n\n;[Normal]\n;NumPoints=1\n;PointList=0,0\n")) << region;
  EXPECT_EQ(test::SectionMismatch(region, "Normal", 275, 116, test::MainVisible), "");

  WriteBytes(skin + "/region.txt", std::string("[Normal]\0\r\n", 11));
  const CliRun nul = RunCli({"skin", skin, "--merge", "--colour", "Normal=FF00FF"});
  EXPECT_EQ(nul.exitCode, 2);
  EXPECT_TRUE(Has(nul.err, "is not 8-bit text")) << nul.err;
}

}  // namespace
}  // namespace quorvel
