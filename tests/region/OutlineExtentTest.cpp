#include <gtest/gtest.h>

#include "region/OutlineExtent.h"

namespace quorvel {
namespace {

// A 10 x 8 picture; its surface ends at 11, 9 and the area at 13, 11.
constexpr int kWidth = 10;
constexpr int kHeight = 8;

struct OutsideCase {
  const char* name;
  Outline outline;
  bool outside;
};

class LiesOutsidePictureTest : public testing::TestWithParam<OutsideCase> {};

TEST_P(LiesOutsidePictureTest, AsTheWindowRegionRuleSeesIt) {
  EXPECT_EQ(LiesOutsidePicture(GetParam().outline, kWidth, kHeight), GetParam().outside);
}

INSTANTIATE_TEST_SUITE_P(
    Picture, LiesOutsidePictureTest,
    testing::Values(
        // The band beyond the surface reaches x = 0, but only on rows 10, 11.
        OutsideCase{"BandBeyondTheSurface", {{12, 0}, {13, 0}, {13, 11}, {0, 11}, {0, 10}, {11, 10}, {12, 9}}, true},
        OutsideCase{"MarginAlone", {{10, 0}, {12, 0}, {12, 10}, {0, 10}, {0, 8}, {10, 8}}, true},
        OutsideCase{"BlockInside", {{2, 2}, {6, 2}, {6, 4}, {5, 5}, {3, 5}, {2, 4}}, false},
        // Its right edge lies on x = 10, and right edges are outside.
        OutsideCase{"TouchingFromTheRight", {{10, 2}, {12, 2}, {12, 5}, {10, 5}}, true},
        OutsideCase{"TouchingFromBelow", {{0, 8}, {4, 8}, {4, 9}, {0, 9}}, true},
        // No vertex on the picture, yet it covers most of it.
        OutsideCase{"AroundThePicture", {{-5, -5}, {20, -5}, {20, 20}, {-5, 20}}, false},
        OutsideCase{"CrossingACorner", {{4, 12}, {14, 2}, {14, 12}}, false},
        // Covers no pixel at all, but lies on the picture: "Add" keeps it.
        OutsideCase{"OpenLineOnThePicture", {{3, 3}}, false},
        OutsideCase{"OpenLineBeyond", {{11, 3}}, true},
        OutsideCase{"Empty", {}, true}),
    [](const testing::TestParamInfo<OutsideCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
