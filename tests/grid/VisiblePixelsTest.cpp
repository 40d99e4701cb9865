/*
 * Checks ReadVisibleMask, which reads a surface over a working area into a RegionMask under a
 * colour rule. In Transparent mode a bitmap pixel is visible when its colour differs from the
 * chosen one; in Solid mode it is visible when the colours match. In either mode the margin and
 * the cells beyond the surface stay hidden. The table cases use a 3 x 2 picture, and a random test
 * compares long rows against PixelColour one pixel at a time.
 */
#include "grid/VisiblePixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/AsciiGrid.h"
#include "support/MaskDrawing.h"

namespace quorvel {
namespace {

using test::MaskToAscii;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kInk = 0x112233;

// Expected holds one string per area row, each as wide as the area; an empty area has no rows at
// all.
struct VisibleCase {
  const char* name;
  WorkingArea area;
  ColourMode mode;
  Colour chosen;
  std::vector<std::string> expected;  // over the area
};

// Gives each case its table name in test output.
void PrintTo(const VisibleCase& c, std::ostream* os) { *os << c.name; }

class ReadVisibleMaskTest : public testing::TestWithParam<VisibleCase> {};

TEST_P(ReadVisibleMaskTest, AppliesTheColourRuleToTheBitmapOnly) {
  const VisibleCase& c = GetParam();
  const test::AsciiPicture picture({".#o", "#.."}, {{'.', kWhite}, {'#', kInk}, {'o', 0x445566}});
  // The margin has the chosen colour, as loading leaves it.
  const RegionMask mask = ReadVisibleMask(picture.Surface(c.chosen), c.area, ColourRule{c.mode, c.chosen});
  // The mask starts at the area's own top-left corner, and this holds for the empty case too.
  EXPECT_EQ(mask.left, c.area.AreaLeft);
  EXPECT_EQ(mask.top, c.area.AreaTop);
  EXPECT_EQ(MaskToAscii(mask), c.expected);
}

// The whole area after loading: the 3 x 2 bitmap, its margin and two
// columns and rows beyond the surface.
constexpr WorkingArea kLoadedArea = AreaForSurface(5, 4);

// Tracing the first case over the 7 x 6 area: row 0 reads white, ink, other, then two margin cells
// and two cells past the surface, which gives ".##....". Under Solid with white, only (0, 0) in
// row 0 is shown, even though the margin is also white.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ReadVisibleMaskTest,
    testing::Values(
        VisibleCase{"TransparentShowsOtherColoursButNotWhatLiesBeyond",
                    kLoadedArea,
                    ColourMode::Transparent,
                    kWhite,
                    {".##....", "#......", ".......", ".......", ".......", "......."}},
        VisibleCase{"SolidShowsTheColourButNotTheMargin",
                    kLoadedArea,
                    ColourMode::Solid,
                    kWhite,
                    {"#......", ".##....", ".......", ".......", ".......", "......."}},
        VisibleCase{"SolidWithAnotherColour", kLoadedArea, ColourMode::Solid, kInk, {".#.....", "#......", ".......", ".......",
                                                                        ".......", "......."}},
        VisibleCase{"SelectedAreaOnly", WorkingArea{1, 0, 2, 0}, ColourMode::Transparent, kWhite, {"##"}},
        VisibleCase{"AreaOverTheMarginOnly", WorkingArea{3, 0, 4, 3}, ColourMode::Solid, kWhite, {"..", "..", "..", ".."}},
        VisibleCase{"EmptyArea", WorkingArea{2, 2, 1, 1}, ColourMode::Transparent, kWhite, {}}),
    [](const testing::TestParamInfo<VisibleCase>& info) { return std::string(info.param.name); });

// Rows long enough to be read in blocks, with the area starting and ending
// inside the bitmap, against the colour rule applied pixel by pixel; the
// bits above the colour never count.
TEST(ReadVisibleMaskRowsTest, LongRowsFollowTheRulePixelByPixel) {
  // The width of 101 makes the area stop inside a row rather than at its end.
  constexpr int kWidth = 101;
  constexpr int kHeight = 3;
  std::mt19937 random(7);
  std::vector<uint32_t> pixels(kWidth * kHeight);
  // A random top byte is set on each pixel, so the mask must depend on the low 24 bits alone.
  for (uint32_t& pixel : pixels) pixel = (random() % 3 == 0 ? kInk : kWhite) | (random() % 2 == 0 ? 0xFF000000u : 0);
  // The surface reads the vector's storage with a stride equal to the width, so pixels must
  // outlive it.
  SurfaceImage surface(pixels.data(), kWidth, kHeight, kWidth);
  surface.SetBackground(kWhite);
  // Columns 5..98 and rows 0..2 lie wholly inside the 101 x 3 bitmap, so the background is never
  // read.
  const WorkingArea area{5, 0, 98, 2};
  for (const ColourMode mode : {ColourMode::Transparent, ColourMode::Solid}) {
    const RegionMask mask = ReadVisibleMask(surface, area, ColourRule{mode, kInk});
    const bool transparentMode = mode == ColourMode::Transparent;
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
        // Comparing with kInk only works if PixelColour leaves out the random top byte.
        const bool isInk = surface.PixelColour(x, y) == kInk;
        // In Transparent mode an ink pixel gives true != true, which is false, so it is hidden; in
        // Solid mode the same pixel is shown.
        EXPECT_EQ(mask.At(x, y), isInk != transparentMode) << "x " << x << " y " << y << " mode " << transparentMode;
      }
    }
  }
}

}  // namespace
}  // namespace quorvel
