// How far the mask pass has read, in whole percent: column / right edge * 100,
// the division first in double precision, rounded down.

#include "tracer/TraceProgress.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct PercentCase {
  const char* name;
  int column;
  int lastColumn;
  long percent;
};

class PercentReadTest : public testing::TestWithParam<PercentCase> {};

TEST_P(PercentReadTest, RoundsDownAfterTheDivision) {
  EXPECT_EQ(TraceProgress::Reading(GetParam().column, GetParam().lastColumn).PercentRead(), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, PercentReadTest,
    testing::Values(PercentCase{"FirstColumn", 0, 100, 0},
                    // 0.29 * 100 is 28.999... in double precision.
                    PercentCase{"Column29FallsShort", 29, 100, 28}, PercentCase{"Column57FallsShort", 57, 100, 56},
                    PercentCase{"Column58FallsShort", 58, 100, 57}, PercentCase{"Column50", 50, 100, 50},
                    PercentCase{"LastColumn", 100, 100, 100}, PercentCase{"LastOfAnOddWidth", 277, 277, 100},
                    PercentCase{"SingleColumnAtZero", 0, 0, 100}),
    [](const testing::TestParamInfo<PercentCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
