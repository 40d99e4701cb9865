/*
 * Checks the exact status-line wording StatusText gives for each TraceProgress phase, from a table
 * of progress values and the strings expected. Reading shows a whole percent. Retry prints its two
 * numbers as given, even when the attempt exceeds the junction count. Exact adds a note in
 * parentheses when shapes are cut into bands or when there are more than 32767 polygons.
 */
#include <gtest/gtest.h>

#include "tracer/StatusText.h"

namespace quorvel {
namespace {

// The name also becomes the generated test name, so it has to be a valid test identifier.
struct StatusCase {
  const char* name;
  TraceProgress progress;
  const char* text;
};

class StatusTextTest : public testing::TestWithParam<StatusCase> {};

// Reading: column / right edge * 100, the division first in double
// precision, rounded down.
TEST_P(StatusTextTest, WordsTheProgressAsTheStatusLineShowsIt) {
  // The whole string must match, including the two spaces before "(" in the reading lines.
  EXPECT_EQ(StatusText(GetParam().progress), GetParam().text);
}

// Example: Reading(29, 100) gives 29 / 100 = 0.29, and times 100 that falls just under 29, so the
// floor shows 28%. Reading(0, 0) has a right edge of zero and shows 100%. Retry(2, 1) still prints
// "Attempt 2 of 1".
INSTANTIATE_TEST_SUITE_P(
    Phases, StatusTextTest,
    testing::Values(
        StatusCase{"FirstColumn", TraceProgress::Reading(0, 100), "Reading Bitmap...  (0% done)"},
        StatusCase{"Column29FallsShort", TraceProgress::Reading(29, 100), "Reading Bitmap...  (28% done)"},
        StatusCase{"Column57FallsShort", TraceProgress::Reading(57, 100), "Reading Bitmap...  (56% done)"},
        StatusCase{"Column58FallsShort", TraceProgress::Reading(58, 100), "Reading Bitmap...  (57% done)"},
        StatusCase{"Column50", TraceProgress::Reading(50, 100), "Reading Bitmap...  (50% done)"},
        StatusCase{"LastColumn", TraceProgress::Reading(100, 100), "Reading Bitmap...  (100% done)"},
        StatusCase{"LastOfAnOddWidth", TraceProgress::Reading(277, 277), "Reading Bitmap...  (100% done)"},
        StatusCase{"SingleColumnAtZero", TraceProgress::Reading(0, 0), "Reading Bitmap...  (100% done)"},
        StatusCase{"Resolving", TraceProgress::Resolving(), "Resolving Edges..."},
        StatusCase{"FirstWalk", TraceProgress::Walk(), "Tracing Edges..."},
        StatusCase{"Retry", TraceProgress::Retry(2, 1), "Tracing Edges (Attempt 2 of 1 possibles)..."},
        StatusCase{"RetryPastTheJunctions", TraceProgress::Retry(4, 2), "Tracing Edges (Attempt 4 of 2 possibles)..."},
        StatusCase{"RetryOfManyJunctions", TraceProgress::Retry(12345, 32766),
                   "Tracing Edges (Attempt 12345 of 32766 possibles)..."},
        StatusCase{"Done", TraceProgress::Done(), "Done."},
        StatusCase{"NoneLeft", TraceProgress::NoneLeft(), "No more edges to trace."},
        StatusCase{"ExactOutline", TraceProgress::Exact(1, 6), "Exact outline 1 of 6."},
        StatusCase{"ExactOutlinesInBands", TraceProgress::Exact(2, 3, 3),
                   "Exact outline 2 of 3 (shapes cut into 3 bands: a polygon holds at most 32767 points)."},
        StatusCase{"MoreExactOutlinesThanSixteenBitsCount", TraceProgress::Exact(1, 40000),
                   "Exact outline 1 of 40000 (more than 32767 polygons: some players count them in 16 bits)."}),
    [](const testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
