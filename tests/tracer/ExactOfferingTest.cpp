// Exact outlines offered one at a time: on their own, and through the trace
// cycle as the window drives it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "support/AsciiGrid.h"
#include "support/RecordingTraceHost.h"
#include "tracer/ExactOffering.h"
#include "tracer/TraceCycle.h"

namespace quorvel {
namespace {

using test::DrawnLine;
using test::RecordingTraceHost;

// The corners of the unit pixel at (x, y), clockwise from its top-left.
Outline Square(int x, int y) {
  return {MakeCoord(x, y), MakeCoord(x + 1, y), MakeCoord(x + 1, y + 1), MakeCoord(x, y + 1)};
}

// One unit square per column, all in row 0; the columns below are two apart, so no two squares
// touch.
PolygonList Squares(std::initializer_list<int> columns) {
  PolygonList list;
  for (int x : columns) list.Append(Square(x, 0));
  return list;
}

// Answers as a string, 'a' for Add and 's' for Skip; the added outlines
// must be those answered 'a', in order, at every point of the offering.
TEST(ExactOffering, KeepsWhatWasAddedInOrderAtEveryStep) {
  // Each string answers the squares at columns 0, 2, 4, 6 in turn; "saas" skips the first, adds
  // the next two and skips the last, so Added() goes from empty to {2}, then {2,4}, and stays
  // {2,4}.
  for (const std::string answers : {"aaaa", "ssss", "asas", "saas", "aaas", "saaa"}) {
    SCOPED_TRACE(answers);
    ExactOffering offering(Squares({0, 2, 4, 6}));
    std::vector<int> expected;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      ASSERT_FALSE(offering.NoneLeft());
      // Number() counts from 1 and gives the position of the outline on offer, while Count() stays
      // at the total of 4 whatever the answers.
      EXPECT_EQ(offering.Number(), i + 1);
      EXPECT_EQ(offering.Count(), 4u);
      // Answer i always sees the square at column 2i, whether earlier squares were added or
      // skipped.
      EXPECT_EQ(Outline(offering.Current().begin(), offering.Current().end()), Square(2 * static_cast<int>(i), 0));
      if (answers[i] == 'a') {
        offering.Add();
        expected.push_back(2 * static_cast<int>(i));
      } else {
        offering.Skip();
      }
      PolygonList added;
      for (int x : expected) added.Append(Square(x, 0));
      EXPECT_EQ(offering.Added(), added) << "after answer " << i + 1;
    }
    EXPECT_TRUE(offering.NoneLeft());
  }
}

// When every outline is added, the list handed back has its first vertex at the address it had
// before the move into the offering.
TEST(ExactOffering, EveryOutlineAddedHandsOverTheTracedListUncopied) {
  PolygonList traced = Squares({0, 2, 4});
  const Coord* firstVertex = traced[0].begin();
  ExactOffering offering(std::move(traced));
  for (int i = 0; i < 3; ++i) offering.Add();
  // TakeAdded is called on an rvalue, so it uses up the offering.
  const PolygonList added = std::move(offering).TakeAdded();
  EXPECT_EQ(added, Squares({0, 2, 4}));
  EXPECT_EQ(added[0].begin(), firstVertex);
}

// A skip between two adds leaves only the squares at columns 0 and 4.
TEST(ExactOffering, TakeAddedAfterASkipGivesTheAddedOnes) {
  ExactOffering offering(Squares({0, 2, 4}));
  offering.Add();
  offering.Skip();
  offering.Add();
  EXPECT_EQ(std::move(offering).TakeAdded(), Squares({0, 4}));
}

// An empty list has nothing to offer from the start, so Current is never read.
TEST(ExactOffering, NothingToOffer) {
  const ExactOffering offering{PolygonList()};
  EXPECT_TRUE(offering.NoneLeft());
  EXPECT_EQ(offering.Count(), 0u);
  EXPECT_TRUE(offering.Added().empty());
}

// The trace cycle started for exact outlines, on a picture of a bar, a
// ring (an outline with a hole) and a dot.
constexpr Colour kWhite = 0xFFFFFF;
// The picture below is white with three ink shapes: a bar at the top left, a ring with a one-pixel
// hole, and a dot in the bottom row.
constexpr Colour kInk = 0x000000;

// A function-local static builds the picture on first use and shares it between tests.
const test::AsciiPicture& Shapes() {
  static const test::AsciiPicture picture({"##.###.",
                                           "...#.#.",
                                           "...###.",
                                           "#......"},
                                          {{'.', kWhite}, {'#', kInk}});
  return picture;
}

class ExactCycleTest : public testing::TestWithParam<ExactStyle> {
 protected:
  // Each test starts from a cycle reset for the whole picture, with the recording host set for its
  // moments.
  void SetUp() override {
    cycle_.ResetForLoad(Whole());
    cycle_.SetMoments(&host_);
  }

  WorkingArea Whole() const { return AreaForSurface(surface_.SurfaceWidth(), surface_.SurfaceHeight()); }

  // Reference outlines traced straight from the surface with the host's colour rule and the style
  // under test, for comparing with what the cycle offers.
  PolygonList Traced(const WorkingArea& area) const {
    return TraceExact(surface_, area, host_.CurrentColourRule(), GetParam());
  }

  SurfaceImage surface_ = Shapes().Surface(kWhite);
  TraceCycle cycle_;
  RecordingTraceHost host_;
};

// What the host hears from the pass over `area`, up to the grid being
// ready: each row told as it is read, each time followed by a chance for
// events; joining outlines tells the last row again as it goes.
void ExpectRowsTold(const RecordingTraceHost& host, const WorkingArea& area) {
  const auto ready = std::find(host.events.begin(), host.events.end(), "OnGridReady");
  ASSERT_NE(ready, host.events.end());
  // OnTracingStarting comes first, then one ReportProgress and PumpEvents pair per row told, so
  // told = (index of OnGridReady - 1) / 2; OnGridReady at index 9 gives 4.
  const std::size_t told = static_cast<std::size_t>(ready - host.events.begin() - 1) / 2;
  std::vector<std::string> events{"OnTracingStarting"};
  for (std::size_t i = 0; i < told; ++i) events.insert(events.end(), {"ReportProgress", "PumpEvents"});
  EXPECT_EQ(std::vector<std::string>(host.events.begin(), ready), events);

  std::vector<TraceProgress> rows;
  for (int row = area.AreaTop; row <= area.AreaBottom; ++row) {
    rows.push_back(TraceProgress::Reading(row, area.AreaBottom));
  }
  // Each row of the area gives one Reading, top to bottom; any reports beyond them repeat the
  // bottom row, so rows 0 to 3 with 5 told give 0, 1, 2, 3, 3.
  rows.resize(std::max(rows.size(), told), TraceProgress::Reading(area.AreaBottom, area.AreaBottom));
  ASSERT_GE(host.progress.size(), told);
  // Only the first told progress values come from reading rows; later ones report the offering.
  EXPECT_EQ(std::vector<TraceProgress>(host.progress.begin(), host.progress.begin() + static_cast<std::ptrdiff_t>(told)),
            rows);
}

// The lines of `polygon`, closed, in the host's line colour.
std::vector<DrawnLine> ClosedLines(PolygonView polygon, Colour colour) {
  std::vector<DrawnLine> lines;
  // The modulo joins the last vertex back to the first, which closes the outline.
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    lines.push_back({polygon[i], polygon[(i + 1) % polygon.size()], colour});
  }
  return lines;
}

// Each outline must in turn be the only one drawn, with progress Exact(i + 1, total); offers 0, 2,
// 4 and so on are added and the others skipped, and at the end the drawing is empty and
// OnNoMoreEdges comes last and only once.
TEST_P(ExactCycleTest, OffersEachOutlineDrawnAndCountedUntilNoneIsLeft) {
  const PolygonList all = Traced(Whole());
  ASSERT_GE(all.size(), 3u);
  cycle_.StartExactTracing(surface_, GetParam(), host_);
  ExpectRowsTold(host_, Whole());

  PolygonList added;
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(host_.onPicture, ClosedLines(all[i], host_.lineColour)) << "only the outline on offer is drawn";
    EXPECT_EQ(host_.LastProgress(), TraceProgress::Exact(static_cast<long>(i) + 1, static_cast<long>(all.size())));
    EXPECT_EQ(Outline(cycle_.OfferedOutline().begin(), cycle_.OfferedOutline().end()),
              Outline(all[i].begin(), all[i].end()));
    if (i % 2 == 0) {
      cycle_.Add(host_);
      added.Append(all[i]);
    } else {
      cycle_.Skip(host_);
    }
    EXPECT_EQ(cycle_.AcceptedTraces(), added);
  }
  EXPECT_TRUE(host_.onPicture.empty());
  EXPECT_TRUE(cycle_.OfferedOutline().empty());
  EXPECT_EQ(host_.LastProgress(), TraceProgress::NoneLeft());
  EXPECT_EQ(host_.events.back(), "OnNoMoreEdges");
  EXPECT_EQ(host_.Count("OnNoMoreEdges"), 1);
  EXPECT_TRUE(cycle_.NoOutlineLeft());
  // Adding the even offers out of n gives (n + 1) / 2 acceptances; 3 outlines give 2.
  EXPECT_EQ(host_.Count("OnOutlineAccepted"), static_cast<int>((all.size() + 1) / 2));
}

TEST_P(ExactCycleTest, TheSelectedAreaLimitsTheOutlines) {
  // The reference outlines for this area must differ from the whole picture's, which shows the
  // selection took effect.
  const WorkingArea ringOnly{3, 0, 5, 2};
  cycle_.SelectArea(ringOnly);
  cycle_.StartExactTracing(surface_, GetParam(), host_);
  const PolygonList expected = Traced(ringOnly);
  ASSERT_FALSE(expected.empty());
  ASSERT_NE(expected, Traced(Whole()));
  // Adding every offer makes the accepted list equal the reference list, in the same order.
  for (std::size_t i = 0; i < expected.size(); ++i) cycle_.Add(host_);
  EXPECT_EQ(cycle_.AcceptedTraces(), expected);
}

TEST_P(ExactCycleTest, AnAreaWithoutVisiblePixelsHasNoneToOffer) {
  const WorkingArea hole{4, 1, 4, 1};  // the ring's hole
  cycle_.SelectArea(hole);
  cycle_.StartExactTracing(surface_, GetParam(), host_);
  ExpectRowsTold(host_, hole);
  // With nothing visible, the cycle goes from the grid being ready to clearing the drawing, one
  // progress report and OnNoMoreEdges, with no outline offered.
  EXPECT_EQ(std::vector<std::string>(host_.events.end() - 4, host_.events.end()),
            (std::vector<std::string>{"OnGridReady", "ClearDrawing", "ReportProgress", "OnNoMoreEdges"}));
  EXPECT_EQ(host_.LastProgress(), TraceProgress::NoneLeft());
}

TEST_P(ExactCycleTest, LoadingAgainLeavesExactOutlinesBehind) {
  cycle_.StartExactTracing(surface_, GetParam(), host_);
  cycle_.Add(host_);
  ASSERT_EQ(cycle_.AcceptedTraces().size(), 1u);
  // Loading again drops the exact outline accepted above.
  cycle_.ResetForLoad(Whole());
  EXPECT_TRUE(cycle_.AcceptedTraces().empty());
  // Traced outlines again: the first walk finds the bar.
  cycle_.StartTracing(surface_, host_);
  // Plain tracing offers outlines from the cycle's own TracePoints buffer, so the same start
  // address shows exact mode was left behind.
  EXPECT_EQ(cycle_.OfferedOutline().begin(), cycle_.TracePoints().data());
}

INSTANTIATE_TEST_SUITE_P(Styles, ExactCycleTest, testing::Values(ExactStyle::Rectangles, ExactStyle::Outlines),
                         [](const testing::TestParamInfo<ExactStyle>& info) {
                           // Names each instance after its style, so a failure names the style.
                           return info.param == ExactStyle::Rectangles ? "Rectangles" : "Outlines";
                         });

}  // namespace
}  // namespace quorvel
