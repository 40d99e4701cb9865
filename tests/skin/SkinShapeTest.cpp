// A skin shaped without Qt, as the page does: files and decoded pixels in
// memory, each section from the colour asked for, the skin's region file,
// or nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "region/Rasterise.h"
#include "skin/SkinShape.h"

namespace quorvel {
namespace {

// Decode paints kKey outside main's window and kBody inside it.
constexpr std::uint32_t kKey = 0xFF00FF;
constexpr std::uint32_t kBody = 0x283C5A;

// main's window: a block with its top-left corner cut away.
bool MainVisible(int x, int y) { return x >= 10 && y >= 4 && x < 265 && y < 112 && !(x < 40 && y < 20); }

// SkinFiles over an in-memory map; names_ follows the map's sorted order, and Read uses at, so
// reading a name that is absent throws std::out_of_range instead of returning a SkinError.
class FilesInMemory : public SkinFiles {
 public:
  FilesInMemory(std::initializer_list<std::pair<const std::string, std::string>> files) : files_(files) {
    for (const auto& file : files_) names_.push_back(file.first);
  }
  const std::vector<std::string>& Names() const override { return names_; }
  std::variant<std::string, SkinError> Read(const std::string& name) const override { return files_.at(name); }

 private:
  std::map<std::string, std::string> files_;
  std::vector<std::string> names_;
};

// Decodes "W H": a picture of that size drawn as main's window on the key;
// anything else is not a picture.
std::variant<BitmapPixels, std::string> Decode(const std::string& bytes) {
  int width = 0;
  int height = 0;
  // Both numbers must be read, so "garbage" and "not read" come back as "not a picture".
  if (std::sscanf(bytes.c_str(), "%d %d", &width, &height) != 2) return std::string("not a picture");
  // The shared vector goes into BitmapPixels beside its data pointer, so the pixels live as long
  // as the picture; rows are width pixels apart.
  auto pixels = std::make_shared<std::vector<std::uint32_t>>();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels->push_back(MainVisible(x, y) ? kBody : kKey);
  }
  return BitmapPixels{pixels->data(), width, height, width, pixels};
}

// Shapes one section as the page would; a SkinError is logged as a failure, and std::get then
// throws, which gtest reports as an exception in the test.
SectionTrace Shaped(const SkinFiles& files, const char* section, const ShapeRequest& request) {
  const auto intent = ReadSkinIntent(files);
  EXPECT_TRUE(std::holds_alternative<SkinIntent>(intent));
  auto shaped = ShapeSection(files, std::get<SkinIntent>(intent), *FindSkinPart(section), request, Decode);
  if (auto* error = std::get_if<SkinError>(&shaped)) ADD_FAILURE() << error->message;
  return std::get<SectionTrace>(std::move(shaped));
}

// Rasterises the polygons under the alternate fill over the part's size and counts the pixels that
// differ from MainVisible; 0 means the trace is exact.
long Mismatches(const SectionTrace& section) {
  const RegionMask region =
      RasterisePolygons(section.polygons, FillRule::Alternate, 0, 0, section.part.width, section.part.height);
  long wrong = 0;
  for (int y = 0; y < section.part.height; ++y) {
    for (int x = 0; x < section.part.width; ++x) wrong += region.At(x, y) != MainVisible(x, y);
  }
  return wrong;
}

// 275 x 116 = 31900 pixels; the visible block is 255 x 108 = 27540, less the 30 x 16 = 480 cut
// corner, which gives 27060, so 4840 are hidden.
TEST(SkinShape, AColourGivenTracesThePartExactly) {
  const FilesInMemory files({{"MAIN.BMP", "275 116"}});
  const SectionTrace normal =
      Shaped(files, "Normal", {SkinColour{SkinColour::Kind::Fixed, static_cast<Colour>(kKey)}, ColourMode::Transparent});
  ASSERT_EQ(normal.outcome, SectionTrace::Outcome::Traced) << normal.note;
  EXPECT_EQ(normal.source, SectionTrace::Source::ColourGiven);
  EXPECT_EQ(normal.bitmapFile, "MAIN.BMP");
  EXPECT_EQ(Mismatches(normal), 0);
  EXPECT_TRUE(normal.ExactForPlayers());
  EXPECT_EQ(*normal.hiddenPixels, 275L * 116 - (255L * 108 - 30L * 16));
  ASSERT_TRUE(normal.signs);
  EXPECT_FALSE(normal.signs->onlyFrame);
}

// An empty request with no region file leaves the section without shape.
TEST(SkinShape, WithoutAColourTheRegionFileShapesElseNothing) {
  const FilesInMemory plain({{"main.bmp", "275 116"}});
  const SectionTrace left = Shaped(plain, "Normal", {});
  EXPECT_EQ(left.outcome, SectionTrace::Outcome::NoColour);
  EXPECT_EQ(left.source, SectionTrace::Source::None);
  EXPECT_TRUE(left.polygons.empty());

  // A rectangle and a second one overlapping it: alternate leaves the overlap out.
  const FilesInMemory withRegion({{"main.bmp", "not read"},
                                  {"Region.txt", "[normal]\nNumPoints=4,4\nPointList=0,0,8,0,8,6,0,6,4,2,8,2,8,6,4,6\n"}});
  // The 8 x 6 rectangle has area 48 and holds the 4 x 4 one whole; the alternate fill shows 48 -
  // 16 = 32 pixels, and those 16 pixels are where union or winding would disagree.
  const SectionTrace converted = Shaped(withRegion, "Normal", {});
  ASSERT_EQ(converted.outcome, SectionTrace::Outcome::Converted) << converted.note;
  EXPECT_EQ(converted.source, SectionTrace::Source::RegionFile);
  EXPECT_EQ(converted.oldPolygons, 2u);
  EXPECT_EQ(*converted.hiddenPixels, 275L * 116 - (48 - 16));
  EXPECT_EQ(converted.fillRulesDisagree, 16);
  EXPECT_TRUE(converted.ExactForPlayers());
}

// SkinColour{} picks the colour at the part's top-left pixel; MainVisible(0, 0) is false, so that
// pixel is kKey; the hints' 300 x 120 replaces the part's own size.
TEST(SkinShape, AutoTakesThePartsTopLeftPixelAndHintsSizeTheWindow) {
  const FilesInMemory files({{"main.bmp", "300 120"}, {"skin.HINTS", "[skin]\nmainwinWidth=300\nmainwinHeight=120\n"}});
  const SectionTrace normal = Shaped(files, "Normal", {SkinColour{}});
  ASSERT_EQ(normal.outcome, SectionTrace::Outcome::Traced) << normal.note;
  EXPECT_EQ(normal.source, SectionTrace::Source::Auto);
  EXPECT_EQ(normal.colour, static_cast<Colour>(kKey));
  EXPECT_EQ(normal.part.width, 300);
  EXPECT_EQ(normal.part.height, 120);
  EXPECT_EQ(normal.sizeNote, "300 x 120 from skin.hints");
}

// "garbage" fails Decode, and its message becomes the note; a 100 x 20 titlebar cannot hold 275 x
// 14 at 27,29, which needs at least 302 x 43; no equalizer bitmap means Missing.
TEST(SkinShape, TroubleWithABitmapLeavesItsSectionOut) {
  const FilesInMemory files({{"main.bmp", "garbage"}, {"titlebar.png", "100 20"}});
  const ShapeRequest automatic{SkinColour{}};
  const SectionTrace normal = Shaped(files, "Normal", automatic);
  EXPECT_EQ(normal.outcome, SectionTrace::Outcome::Unusable);
  EXPECT_EQ(normal.note, "not a picture");
  const SectionTrace shade = Shaped(files, "WindowShade", automatic);
  EXPECT_EQ(shade.outcome, SectionTrace::Outcome::TooSmall);
  EXPECT_EQ(shade.note, "the bitmap is 100 x 20 pixels, too small for its part, 275 x 14 at 27,29");
  EXPECT_EQ(Shaped(files, "Equalizer", automatic).outcome, SectionTrace::Outcome::Missing);
}

// The picture's columns run from 0 to 274, so x = 276 lies in the 2-pixel margin and takes the
// top-left colour, while 277 lies beyond it.
TEST(SkinShape, APickBeyondThePartAndItsMarginFails) {
  const FilesInMemory files({{"main.bmp", "275 116"}});
  const auto intent = std::get<SkinIntent>(ReadSkinIntent(files));
  const ShapeRequest inMargin{SkinColour{SkinColour::Kind::PixelAt, 0, 276, 0}};
  const auto margin = ShapeSection(files, intent, *FindSkinPart("Normal"), inMargin, Decode);
  ASSERT_TRUE(std::holds_alternative<SectionTrace>(margin));
  EXPECT_EQ(std::get<SectionTrace>(margin).colour, static_cast<Colour>(kKey)) << "the margin takes the top-left colour";

  const ShapeRequest beyond{SkinColour{SkinColour::Kind::PixelAt, 0, 277, 0}};
  const auto failed = ShapeSection(files, intent, *FindSkinPart("Normal"), beyond, Decode);
  ASSERT_TRUE(std::holds_alternative<SkinError>(failed));
  EXPECT_EQ(std::get<SkinError>(failed).kind, SkinError::Kind::ColourOutside);
  EXPECT_EQ(std::get<SkinError>(failed).message,
            "277,0 lies outside the picture (275 x 116 pixels and its 2-pixel margin).");
}

// Only readme.txt, with no bitmap and no region file, is not laid out as a skin; main.bmp alone is
// enough to count as one.
TEST(SkinShape, FilesWithoutABitmapOrARegionFileAreNoSkin) {
  const FilesInMemory other({{"readme.txt", "hello"}});
  const auto intent = std::get<SkinIntent>(ReadSkinIntent(other));
  std::vector<SectionTrace> sections;
  for (const SkinPart& part : SkinParts()) sections.push_back(Shaped(other, part.section.c_str(), {}));
  EXPECT_FALSE(LaidOutAsSkin(other, intent, sections));

  const FilesInMemory skin({{"main.bmp", "275 116"}});
  sections = {Shaped(skin, "Normal", {})};
  EXPECT_TRUE(LaidOutAsSkin(skin, std::get<SkinIntent>(ReadSkinIntent(skin)), sections));
}

}  // namespace
}  // namespace quorvel
