/*
 * Tests RunExactTrace on a small picture whose transparent colour is white. Each outline is
 * offered to a decision callback in tracing order, and only accepted ones go into the result.
 * Given a callback that accepts every outline, the result must equal TraceExact on the same
 * picture with the rectangles style. Depending on OfferedRecords, the result also records each
 * offered outline: its number, whether it was added, its vertex count, its bounds and, when asked
 * for, its points.
 */
#include "cli/ExactRun.h"

#include <gtest/gtest.h>

#include <vector>

#include "grid/VisiblePixels.h"
#include "support/AsciiGrid.h"
#include "tracer/ExactTracer.h"

namespace quorvel {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kInk = 0x000000;
const ColourRule kRule{ColourMode::Transparent, kWhite};

// Four shapes, traced in this order: the bar, the upright, the square, the dot.
const test::AsciiPicture& FourShapes() {
  // Five columns by four rows: the bar x 0..1 on row 0, the upright at x = 4 on rows 0..1, the
  // square x 0..1 on rows 2..3, and the dot at (3,3).
  static const test::AsciiPicture picture({"##..#", "....#", "##...", "##.#."}, {{'.', kWhite}, {'#', kInk}});
  return picture;
}

// As rectangles, the default style, the shapes are the same four.
PolygonList AllOutlines() {
  const SurfaceImage surface = FourShapes().Surface(kWhite);
  return TraceExact(surface, AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight()), kRule,
                    ExactStyle::Rectangles);
}

// Offered numbers start at 1, so SkipNumber(0) accepts every outline. SkipNumber(2) leaves out
// only the upright.
OutlineDecision SkipNumber(int skipped) {
  return [skipped](const OfferedOutline& outline) { return outline.number != skipped; };
}

// OfferedRecords::None keeps no records, so offered stays empty even though four outlines were
// offered.
TEST(ExactRun, EveryOutlineAddedGivesTheTracedList) {
  const ExactTraceResult result = RunExactTrace(FourShapes().Surface(kWhite), std::nullopt, kRule, ExactStyle::Rectangles, SkipNumber(0),
                                                OfferedRecords::None);
  ASSERT_EQ(AllOutlines().size(), 4u);
  EXPECT_EQ(result.added, AllOutlines());
  EXPECT_TRUE(result.offered.empty());
}

TEST(ExactRun, SkippedOutlinesAreLeftOutInOrder) {
  const PolygonList all = AllOutlines();
  const ExactTraceResult result = RunExactTrace(FourShapes().Surface(kWhite), std::nullopt, kRule, ExactStyle::Rectangles, SkipNumber(2),
                                                OfferedRecords::WithoutPoints);
  PolygonList expected;
  for (std::size_t i : {0u, 2u, 3u}) expected.Append(all[i]);
  EXPECT_EQ(result.added, expected);

  // All four outlines are recorded, the skipped one included, in tracing order with its added flag
  // false.
  ASSERT_EQ(result.offered.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    const OfferedOutline& outline = result.offered[i];
    EXPECT_EQ(outline.number, static_cast<int>(i) + 1);
    EXPECT_EQ(outline.added, i != 1);
    EXPECT_EQ(outline.vertices, all[i].size());
    EXPECT_TRUE(outline.points.empty()) << "points only when asked for";
  }
  // The bar's bounds, from its own vertices.
  EXPECT_EQ(result.offered[0].bounds, (WorkingArea{0, 0, 2, 1}));
}

TEST(ExactRun, PointsKeptWhenAskedFor) {
  const PolygonList all = AllOutlines();
  const ExactTraceResult result = RunExactTrace(FourShapes().Surface(kWhite), std::nullopt, kRule, ExactStyle::Rectangles, SkipNumber(0),
                                                OfferedRecords::WithPoints);
  ASSERT_EQ(result.offered.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(Outline(all[i].begin(), all[i].end()), result.offered[i].points) << "outline " << i + 1;
  }
}

}  // namespace
}  // namespace quorvel
