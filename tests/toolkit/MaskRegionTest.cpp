// A set of pixels as a window shape: exactly its pixels, in as few
// rectangles as its rows allow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MaskDrawing.h"
#include "toolkit/MaskRegion.h"

namespace quorvel {
namespace {

struct ShapeCase {
  const char* name;
  std::vector<std::string> rows;
  int left, top;
  int rectangles;
};

class MaskRegionTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(MaskRegionTest, HoldsExactlyTheMasksPixels) {
  const ShapeCase& c = GetParam();
  const RegionMask mask = test::MaskFromAscii(c.rows, c.left, c.top);
  const QRegion region = MaskToRegion(mask);
  for (int y = mask.top - 1; y <= mask.top + mask.height; ++y) {
    for (int x = mask.left - 1; x <= mask.left + mask.width; ++x) {
      EXPECT_EQ(region.contains(QPoint(x, y)), mask.At(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(region.rectCount(), c.rectangles);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MaskRegionTest,
    testing::Values(ShapeCase{"Nothing", {"...", "..."}, 0, 0, 0},
                    ShapeCase{"FullAwayFromTheOrigin", {"####", "####", "####"}, 3, 5, 1},
                    // Alike rows share a rectangle; rows that differ do not.
                    ShapeCase{"Ell", {"##..", "##..", "####"}, 0, 0, 2},
                    // The same runs above and below the hole, but not next to each other.
                    ShapeCase{"Ring", {"###", "#.#", "###"}, 1, 1, 4},
                    ShapeCase{"RunsOnOneRow", {"#.##.#"}, 0, 0, 3},
                    ShapeCase{"EmptyRowsBetween", {".##.", "....", ".##."}, 0, 0, 2}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Shrunk, the region holds each pixel whose position times the divisor is
// a pixel of the mask, also for a mask that does not start at a multiple.
TEST(MaskRegionShrunkTest, HoldsThePixelsAtMultiplesOfTheDivisor) {
  const RegionMask mask = test::MaskFromAscii({"#.#.##", "......", "##..#.", "......", "..####"}, 1, 0);
  for (const int divisor : {1, 2, 3}) {
    SCOPED_TRACE(divisor);
    const QRegion region = MaskToRegion(mask, divisor);
    for (int y = -1; y <= 6; ++y) {
      for (int x = -1; x <= 8; ++x) {
        EXPECT_EQ(region.contains(QPoint(x, y)), mask.At(x * divisor, y * divisor)) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace quorvel
