/*
 * Checks the grid's step helpers, in which Y grows downward. DirectionCode turns a one-cell step
 * into 1 for up, 3 for down, 2 for right and 4 for left. Any vertical part decides the code, so a
 * diagonal step counts as up or down. Every other offset, including zero, gives 0.
 */
#include <gtest/gtest.h>

#include "grid/Coord.h"

namespace quorvel {
namespace {

struct DirectionCase {
  const char* name;
  Coord step;
  int16_t code;
};

class DirectionCodeTest : public testing::TestWithParam<DirectionCase> {};

// Each row gives one offset and the code it must produce.
TEST_P(DirectionCodeTest, ReadsTheVerticalPartFirst) {
  EXPECT_EQ(DirectionCode(GetParam().step), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DirectionCodeTest,
    testing::Values(DirectionCase{"Up", {0, -1}, 1}, DirectionCase{"UpRight", {1, -1}, 1},
                    DirectionCase{"UpLeft", {-1, -1}, 1}, DirectionCase{"Down", {0, 1}, 3},
                    DirectionCase{"DownRight", {1, 1}, 3}, DirectionCase{"DownLeft", {-1, 1}, 3},
                    DirectionCase{"Right", {1, 0}, 2}, DirectionCase{"Left", {-1, 0}, 4},
                    DirectionCase{"Zero", {0, 0}, 0}, DirectionCase{"TwoRight", {2, 0}, 0},
                    DirectionCase{"TwoDown", {0, 2}, 0}, DirectionCase{"KnightMove", {1, 2}, 0}),
    [](const testing::TestParamInfo<DirectionCase>& info) { return info.param.name; });

// StepUp and StepDown change only Y, and StepLeft and StepRight change only X. Subtracting a point
// from itself gives the zero coordinate.
TEST(CoordTest, ArithmeticAndSteps) {
  const Coord p{5, 7};
  EXPECT_EQ(StepUp(p), (Coord{5, 6}));
  EXPECT_EQ(StepDown(p), (Coord{5, 8}));
  EXPECT_EQ(StepLeft(p), (Coord{4, 7}));
  EXPECT_EQ(StepRight(p), (Coord{6, 7}));
  EXPECT_EQ(AddCoord(p, Coord{-1, 1}), (Coord{4, 8}));
  EXPECT_EQ(SubCoord(p, Coord{5, 7}), (Coord{0, 0}));
  EXPECT_TRUE(IsZeroCoord(SubCoord(p, p)));
  EXPECT_FALSE(IsZeroCoord(Coord{0, 1}));
  EXPECT_EQ(MakeCoord(5, 7), p);
}

}  // namespace
}  // namespace quorvel
