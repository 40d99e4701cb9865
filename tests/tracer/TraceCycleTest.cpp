#include "tracer/TraceCycle.h"

#include <gtest/gtest.h>

#include "support/AsciiGrid.h"
#include "support/RecordingTraceHost.h"

namespace quorvel {
namespace {

using test::AreaOfDrawing;
using test::AsciiPicture;
using test::Drawing;
using test::DrawnLine;
using test::PaintSolids;
using test::RecordingTraceHost;
using test::SolidsToAscii;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

// What a walk sees when it starts: the retry count and which junctions divert.
struct WalkStart {
  int16_t attemptIndex;
  std::vector<bool> diverts;

  friend bool operator==(const WalkStart& a, const WalkStart& b) {
    return a.attemptIndex == b.attemptIndex && a.diverts == b.diverts;
  }
};

std::ostream& operator<<(std::ostream& out, const WalkStart& w) {
  out << "{" << w.attemptIndex << ":";
  for (bool d : w.diverts) out << (d ? " T" : " F");
  return out << "}";
}

// A cycle on a grid drawn by hand; Skip from a fresh cycle traces its
// first outline.
class RetryTest : public testing::Test {
 protected:
  void TraceOutline(const Drawing& rows) {
    cycle.ResetForLoad(AreaOfDrawing(rows));
    PaintSolids(cycle.Grid(), rows);
    host.onPump = [this] {
      WalkStart start{cycle.AttemptIndex(), {}};
      for (const Junction& j : cycle.Possibles()) start.diverts.push_back(j.Divert);
      walks.push_back(start);
    };
    cycle.Skip(host);
  }

  TraceCycle cycle;
  RecordingTraceHost host;
  std::vector<WalkStart> walks;
};

// The first walk meets junctions at (1, 2) and (2, 2) and ends on (1, 3),
// two rows below its first vertex (0, 1). Diverting at (2, 2) only, the
// walk goes down-left to (1, 3) and ends there; diverting at both, it goes
// from (1, 2) down-right to (2, 3) and ends on (1, 3). No walk meets a new
// junction and none closes, so the attempts run out.
TEST_F(RetryTest, TwoJunctionsThatNeverCloseUseUpTheAttempts) {
  TraceOutline({".....", "#....", ".##..", ".##.."});
  EXPECT_EQ(walks, (std::vector<WalkStart>{{0, {}}, {0, {false, true}}, {1, {true, true}}, {2, {true, true}}}));
  EXPECT_EQ(host.progress, (std::vector<TraceProgress>{
                               TraceProgress::Walk(),
                               TraceProgress::Retry(2, 2),
                               TraceProgress::Retry(3, 2),
                               TraceProgress::Retry(4, 2),
                               TraceProgress::Done(),
                           }));
  EXPECT_EQ(cycle.AttemptIndex(), 3);
  EXPECT_FALSE(cycle.RetryPending());
  EXPECT_EQ(cycle.TracePoints(), (Outline{{0, 1}, {1, 2}, {2, 3}}));
  EXPECT_EQ(host.Count("ClearDrawing"), 4) << "before the outline and before each retry";
  const Colour c = host.lineColour;
  EXPECT_EQ(host.onPicture, (std::vector<DrawnLine>{{{0, 1}, {1, 2}, c}, {{1, 2}, {2, 3}, c}, {{2, 3}, {1, 3}, c},
                                                    {{2, 3}, {0, 1}, c}}))
      << "only the last walk stays on the picture";
}

// The first walk ends on (3, 1) after junctions (1, 0) and (2, 1); the
// first retry, diverting at (2, 1), ends there too; the second, diverting
// at both, leaves (1, 0) downwards and ends on (1, 1), next to it.
TEST_F(RetryTest, SecondRetryThatClosesEndsTheLoop) {
  TraceOutline({".#.#.", ".###.", "....."});
  EXPECT_EQ(walks, (std::vector<WalkStart>{{0, {}}, {0, {false, true}}, {1, {true, true}}}));
  EXPECT_EQ(host.LastProgress(), TraceProgress::Retry(3, 2));
  EXPECT_EQ(cycle.AttemptIndex(), 2);
  EXPECT_FALSE(cycle.RetryPending());
  EXPECT_EQ(cycle.TracePoints(), (Outline{{1, 0}}));
  EXPECT_EQ(SolidsToAscii(cycle.Grid()), (Drawing{"...#.", "...#.", "....."}))
      << "the first walk's clearings of (3, 0) and (3, 1) were undone";
}

struct RotateCase {
  const char* name;
  int16_t firstDiverted;
  std::vector<bool> diverts;
};

class RotatePossiblesTest : public testing::TestWithParam<RotateCase> {};

TEST_P(RotatePossiblesTest, DivertsFromTheGivenEntryOn) {
  JunctionList possibles;
  for (int16_t i = 1; i <= 5; ++i) possibles.push_back(Junction{{i, static_cast<int16_t>(10 - i)}, i % 2 == 0});
  RotatePossibles(possibles, GetParam().firstDiverted);
  for (std::size_t i = 0; i < possibles.size(); ++i) {
    EXPECT_EQ(possibles[i].Position, MakeCoord(static_cast<int>(i) + 1, 9 - static_cast<int>(i))) << "entry " << i + 1;
    EXPECT_EQ(possibles[i].Divert, GetParam().diverts[i]) << "entry " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    FiveEntries, RotatePossiblesTest,
    testing::Values(RotateCase{"FromThird", 3, {false, false, true, true, true}},
                    RotateCase{"FromFirst", 1, {true, true, true, true, true}},
                    RotateCase{"FromZero", 0, {true, true, true, true, true}},
                    RotateCase{"FromNegative", -4, {true, true, true, true, true}},
                    RotateCase{"PastTheEnd", 6, {false, false, false, false, false}}),
    [](const testing::TestParamInfo<RotateCase>& info) { return info.param.name; });

// Two 3 x 3 black blocks on white; the selected area is the bitmap itself,
// so the margin and the cells beyond the surface take no part. Each block
// grows to a rim whose lower corners are cut diagonally.
class CycleTest : public testing::Test {
 protected:
  CycleTest() {
    host.transparentMode = true;
    host.chosenColour = kWhite;
    cycle.ResetForLoad(AreaForSurface(14, 8));
    cycle.SelectArea(WorkingArea{0, 0, 11, 5});
    cycle.SetMoments(&host);
  }

  void Start() { cycle.StartTracing(surface, host); }

  const AsciiPicture picture{{"............", ".###...###..", ".###...###..", ".###...###..", "............",
                              "............"},
                             {{'.', kWhite}, {'#', kBlack}}};
  const SurfaceImage surface = picture.Surface(kWhite);
  const Outline left{{1, 1}, {4, 1}, {4, 3}, {3, 4}, {2, 4}, {1, 3}};
  const Outline right{{7, 1}, {10, 1}, {10, 3}, {9, 4}, {8, 4}, {7, 3}};
  TraceCycle cycle;
  RecordingTraceHost host;
};

TEST_F(CycleTest, StartReadsTracesTheFirstOutlineAndEndsWithDone) {
  Start();
  EXPECT_EQ(cycle.TracePoints(), left);
  ASSERT_GE(host.progress.size(), 4u);
  EXPECT_EQ(host.progress.front().phase, TraceProgress::Phase::ReadingPicture);
  EXPECT_EQ(host.progress.front().PercentRead(), 0);
  const std::vector<TraceProgress> tail(host.progress.end() - 4, host.progress.end());
  EXPECT_EQ(tail, (std::vector<TraceProgress>{TraceProgress::Resolving(), TraceProgress::Walk(), TraceProgress::Done(),
                                              TraceProgress::Done()}));
  EXPECT_EQ(host.events.front(), "OnTracingStarting");
  const auto gridReady = std::find(host.events.begin(), host.events.end(), "OnGridReady");
  ASSERT_NE(gridReady, host.events.end());
  EXPECT_EQ(std::count(gridReady, host.events.end(), "ReportProgress"), 3) << "after resolving, before the walk";
  EXPECT_EQ(host.Count("ClearDrawing"), 0);
  EXPECT_TRUE(cycle.AcceptedTraces().empty());
}

TEST_F(CycleTest, AddKeepsACopyThatLaterWalksLeaveAlone) {
  Start();
  cycle.Add(host);
  EXPECT_EQ(cycle.TracePoints(), right);
  EXPECT_EQ(cycle.AcceptedTraces(), std::vector<Outline>{left});
  cycle.Add(host);
  EXPECT_TRUE(cycle.TracePoints().empty());
  EXPECT_EQ(cycle.AcceptedTraces(), (std::vector<Outline>{left, right}));
  EXPECT_EQ(host.Count("OnOutlineAccepted"), 2);
}

TEST_F(CycleTest, SkipKeepsNothingAndTheSkippedOutlineIsNotOfferedAgain) {
  Start();
  cycle.Skip(host);
  EXPECT_EQ(cycle.TracePoints(), right);
  EXPECT_TRUE(cycle.AcceptedTraces().empty());
  EXPECT_EQ(host.Count("OnOutlineAccepted"), 0);
}

TEST_F(CycleTest, AddOnTheLastOutlineReportsNoMoreEdges) {
  Start();
  cycle.Skip(host);
  host.events.clear();
  EXPECT_FALSE(cycle.NoOutlineLeft());
  cycle.Add(host);
  EXPECT_TRUE(cycle.NoOutlineLeft());
  EXPECT_EQ(host.LastProgress(), TraceProgress::NoneLeft());
  EXPECT_EQ(host.events, (std::vector<std::string>{"OnOutlineAccepted", "ClearDrawing", "ReportProgress", "OnNoMoreEdges"}));
  EXPECT_EQ(cycle.AcceptedTraces(), std::vector<Outline>{right});
  EXPECT_FALSE(cycle.RetryPending());
}

TEST_F(CycleTest, AreaWithoutAnyOutlineStillEndsTheStartWithDone) {
  cycle.SelectArea(WorkingArea{5, 0, 6, 5});  // the white gap between the blocks
  Start();
  EXPECT_TRUE(cycle.TracePoints().empty());
  const std::vector<TraceProgress> tail(host.progress.end() - 3, host.progress.end());
  EXPECT_EQ(tail,
            (std::vector<TraceProgress>{TraceProgress::NoneLeft(), TraceProgress::Done(), TraceProgress::Done()}));
  EXPECT_EQ(host.Count("OnNoMoreEdges"), 1);
  EXPECT_TRUE(cycle.NoOutlineLeft());
}

// Without anyone told the moments, the cycle runs the same and still knows
// when the outlines have run out, as the command line and the page ask.
TEST_F(CycleTest, WithoutMomentsTheSameReportsAndTheEndIsStillKnown) {
  RecordingTraceHost told;
  TraceCycle quiet;
  quiet.ResetForLoad(AreaForSurface(14, 8));
  quiet.SelectArea(WorkingArea{0, 0, 11, 5});
  Start();
  quiet.StartTracing(surface, told);
  while (!quiet.NoOutlineLeft()) {
    quiet.Add(told);
    cycle.Add(host);
  }
  EXPECT_EQ(quiet.AcceptedTraces(), (std::vector<Outline>{left, right}));
  EXPECT_EQ(told.progress, host.progress);
  EXPECT_EQ(told.Count("OnTracingStarting") + told.Count("OnGridReady") + told.Count("OnOutlineAccepted") +
                told.Count("OnNoMoreEdges"),
            0);
  EXPECT_TRUE(cycle.NoOutlineLeft());
}

TEST_F(CycleTest, LoadingEmptiesTheCycleButKeepsThePolygonShown) {
  Start();
  cycle.Add(host);
  cycle.ResetForLoad(AreaForSurface(4, 4));
  EXPECT_TRUE(cycle.AcceptedTraces().empty());
  EXPECT_TRUE(cycle.Possibles().empty());
  EXPECT_EQ(cycle.AttemptIndex(), 0);
  EXPECT_FALSE(cycle.RetryPending());
  EXPECT_EQ(cycle.Grid().Area(), AreaForSurface(4, 4));
  EXPECT_EQ(cycle.TracePoints(), right);
}

// With the whole loaded area in transparent mode, the two columns and rows
// beyond the surface read -1 and are Solid: they form a band whose first
// cell, just past the margin in row 0, begins the first outline.
TEST(TraceCycleTest, BandBeyondTheSurfaceIsTheFirstOutlineOfALoadedArea) {
  const AsciiPicture blank{{"....", "....", "...."}, {{'.', kWhite}}};
  const SurfaceImage surface = blank.Surface(kWhite);
  TraceCycle cycle;
  cycle.ResetForLoad(AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight()));
  RecordingTraceHost host;
  host.chosenColour = kWhite;
  cycle.StartTracing(surface, host);
  ASSERT_FALSE(cycle.TracePoints().empty());
  EXPECT_EQ(cycle.TracePoints().front(), (Coord{6, 0}));
}

}  // namespace
}  // namespace quorvel
