// The tracer against its plain reference on many seeded random pictures:
// every polygon, junction list, retry count, progress report, event, drawn
// line, grid flag and the region file's bytes must be the same.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "grid/MaskReading.h"
#include "region/RegionFormat.h"
#include "support/AsciiGrid.h"
#include "support/RandomMasks.h"
#include "support/RecordingTraceHost.h"
#include "tracer/MaskPassHost.h"
#include "tracer/Junctions.h"
#include "tracer/OutlineWalk.h"
#include "tracer/TraceCycle.h"
#include "tracer/reference/ReferenceTracer.h"

namespace quorvel {
namespace {

using reference::PlainCycle;
using reference::PlainGrid;
using test::RecordingTraceHost;
using test::Uniform;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0xC00000;
// PictureOf never paints this colour, so choosing it as the host's colour matches no pixel of the
// picture.
constexpr Colour kAbsent = 0x123456;

// The enumerator's integer value is also part of each seed in SameResultsAsThePlainTracer, so
// reordering the enumerators changes which pictures each kind tests.
enum class Kind { Blobs, Lines, Staircases, Rings, Noise, OnTheBorder };

// A run of `run` pixels, then stairs of `run` pixels each one step across,
// the last one `lastRun` long; horizontal or vertical, in either direction.
void PaintStaircase(RegionMask& mask, std::mt19937& random) {
  const int run = Uniform(random, 1, 5);
  const int stairs = Uniform(random, 1, 6);
  // The last run may be up to two pixels longer than the others.
  const int lastRun = Uniform(random, 1, run + 2);
  const bool horizontal = Uniform(random, 0, 1) == 1;
  const int along = Uniform(random, 0, 1) ? 1 : -1;
  const int across = Uniform(random, 0, 1) ? 1 : -1;
  int x = Uniform(random, 0, mask.width - 1);
  int y = Uniform(random, 0, mask.height - 1);
  // This makes stairs + 1 runs. For example, with run 2, stairs 1 and lastRun 3, it paints two
  // pixels along, steps once across, then paints three more.
  for (int s = 0; s <= stairs; ++s) {
    const int length = s == stairs ? lastRun : run;
    for (int k = 0; k < length; ++k) {
      test::SetPixel(mask, x, y, true);
      (horizontal ? x : y) += along;
    }
    (horizontal ? y : x) += across;
  }
}

void PaintRing(RegionMask& mask, std::mt19937& random) {
  const int cx = Uniform(random, 0, mask.width - 1);
  const int cy = Uniform(random, 0, mask.height - 1);
  // Half the rings are elliptic bands: a filled ellipse with a smaller one cleared inside it, the
  // radii shrunk by width.
  if (Uniform(random, 0, 1)) {
    const int rx = Uniform(random, 2, 12);
    const int ry = Uniform(random, 2, 12);
    const int width = Uniform(random, 1, 3);
    test::PaintEllipse(mask, cx, cy, rx, ry, true);
    test::PaintEllipse(mask, cx, cy, rx - width, ry - width, false);
    return;
  }
  // Otherwise it paints a one-pixel rectangular frame from (cx, cy) to (right, bottom), which may
  // reach past the mask.
  const int right = cx + Uniform(random, 2, 14);
  const int bottom = cy + Uniform(random, 2, 10);
  for (int x = cx; x <= right; ++x) {
    test::SetPixel(mask, x, cy, true);
    test::SetPixel(mask, x, bottom, true);
  }
  for (int y = cy; y <= bottom; ++y) {
    test::SetPixel(mask, cx, y, true);
    test::SetPixel(mask, right, y, true);
  }
}

RegionMask RandomMask(Kind kind, int width, int height, std::mt19937& random) {
  RegionMask mask = test::BlankMask(0, 0, width, height);
  // The shape count is drawn for every kind, even Noise, which ignores it. Drawing it always keeps
  // the random sequence the same for every kind.
  const int shapes = Uniform(random, 1, 6);
  switch (kind) {
    case Kind::Blobs: test::PaintBlobs(mask, random, shapes, 1, 10); break;
    case Kind::Lines:
      for (int i = 0; i < shapes; ++i) {
        test::PaintLine(mask, Uniform(random, 0, width - 1), Uniform(random, 0, height - 1),
                        Uniform(random, 0, width - 1), Uniform(random, 0, height - 1));
      }
      break;
    case Kind::Staircases:
      for (int i = 0; i < shapes; ++i) PaintStaircase(mask, random);
      break;
    case Kind::Rings:
      for (int i = 0; i < shapes; ++i) PaintRing(mask, random);
      break;
    // This gives a noise density between 0.05 and 0.60.
    case Kind::Noise: test::PaintNoise(mask, random, Uniform(random, 5, 60) / 100.0); break;
    case Kind::OnTheBorder:
      for (int i = 0; i < shapes; ++i) {
        const int side = Uniform(random, 0, 3);
        // Side 0 is the left column, 1 the right column, 2 the top row and 3 the bottom row. The
        // other coordinate is random, and radii may be 0.
        const int x = side == 0 ? 0 : side == 1 ? width - 1 : Uniform(random, 0, width - 1);
        const int y = side == 2 ? 0 : side == 3 ? height - 1 : Uniform(random, 0, height - 1);
        test::PaintEllipse(mask, x, y, Uniform(random, 0, 6), Uniform(random, 0, 6), true);
      }
      break;
  }
  return mask;
}

// A picture of the mask: white around shapes of black and red pixels.
std::vector<uint32_t> PictureOf(const RegionMask& mask, std::mt19937& random) {
  std::vector<uint32_t> pixels;
  for (uint8_t inside : mask.inside) {
    // Outside pixels are white. Inside pixels are red with odds 1 in 4, otherwise black, so a mask
    // usually gives a picture with two colours inside it.
    pixels.push_back(static_cast<uint32_t>(!inside ? kWhite : Uniform(random, 0, 3) == 0 ? kRed : kBlack));
  }
  return pixels;
}

// Mostly the area after loading; sometimes a selection, which may be a
// single column at X = 0 or empty.
WorkingArea RandomArea(const WorkingArea& loaded, std::mt19937& random) {
  // Case 0 is a single column at x = 0 over the full height. Case 1 is empty, since its right is
  // less than its left and its bottom less than its top. Cases 2 and 3 are a random sub-area. The
  // other six of ten keep the loaded area.
  switch (Uniform(random, 0, 9)) {
    case 0: return WorkingArea{0, 0, 0, loaded.AreaBottom};
    case 1: return WorkingArea{5, 3, 4, 2};
    case 2:
    case 3: {
      const int left = Uniform(random, 0, loaded.AreaRight);
      const int top = Uniform(random, 0, loaded.AreaBottom);
      // Drawing the right edge from left up and the bottom from top down means this case is never
      // empty.
      return WorkingArea{static_cast<int16_t>(left), static_cast<int16_t>(top),
                         static_cast<int16_t>(Uniform(random, left, loaded.AreaRight)),
                         static_cast<int16_t>(Uniform(random, top, loaded.AreaBottom))};
    }
    default: return loaded;
  }
}

// One host per tracer, with the same choices; both change the mode or the
// colour at the same event pump, as a click would while the mask is read.
struct Hosts {
  RecordingTraceHost fast;
  RecordingTraceHost plain;

  // topLeft is the surface background, taken from the first pixel, so a chosen colour can match
  // the picture's own background.
  void Configure(std::mt19937& random, Colour topLeft) {
    // Transparent mode is on with odds 2 in 3.
    const bool transparent = Uniform(random, 0, 2) != 0;
    const Colour palette[] = {topLeft, kWhite, kBlack, kRed, kAbsent};
    const Colour chosen = palette[Uniform(random, 0, 4)];
    // In three cases of four switchAt is 0. The pump counter is incremented before it is compared,
    // so it is never 0, and no switch happens in those cases.
    const int switchAt = Uniform(random, 0, 3) == 0 ? Uniform(random, 1, 40) : 0;
    // The colour changes 1 to 3 pumps after the mode flips, and only when a flip was drawn at all.
    const int secondSwitchAt = switchAt + Uniform(random, 1, 3);
    const Colour nextColour = palette[Uniform(random, 0, 4)];
    for (RecordingTraceHost* host : {&fast, &plain}) {
      host->transparentMode = transparent;
      host->chosenColour = chosen;
      // pumps is captured by value in a mutable lambda, so each host counts only its own tracer's
      // pumps.
      host->onPump = [host, switchAt, secondSwitchAt, nextColour, pumps = 0]() mutable {
        ++pumps;
        if (pumps == switchAt) host->transparentMode = !host->transparentMode;
        if (pumps == secondSwitchAt && switchAt != 0) host->chosenColour = nextColour;
      };
    }
  }
};

// ASSERT stops at the first difference. Callers wrap this in ASSERT_NO_FATAL_FAILURE so that
// TraceBoth stops too.
void ExpectSameState(const TraceCycle& fast, const PlainCycle& plain, const Hosts& hosts) {
  ASSERT_EQ(fast.TracePoints(), plain.TracePoints());
  ASSERT_EQ(fast.Possibles(), plain.Possibles());
  ASSERT_EQ(fast.AttemptIndex(), plain.AttemptIndex());
  ASSERT_EQ(fast.RetryPending(), plain.RetryPending());
  ASSERT_EQ(fast.AcceptedTraces(), plain.AcceptedTraces());
  ASSERT_EQ(hosts.fast.events, hosts.plain.events);
  ASSERT_EQ(hosts.fast.progress, hosts.plain.progress);
  ASSERT_EQ(hosts.fast.lines, hosts.plain.lines);
  // The grids are of different types, so they are compared through the ASCII picture of their
  // solid flags.
  ASSERT_EQ(test::SolidsToAscii(fast.Grid()), test::SolidsToAscii(plain.Grid()));
}

// Loads, starts and answers every outline with a random Add or Skip,
// comparing the two after every step.
void TraceBoth(Kind kind, uint32_t seed) {
  std::mt19937 random(seed);
  // One picture in eight is large.
  const bool large = Uniform(random, 0, 7) == 0;
  const int width = large ? Uniform(random, 60, 120) : Uniform(random, 1, 40);
  const int height = large ? Uniform(random, 40, 90) : Uniform(random, 1, 30);
  const RegionMask mask = RandomMask(kind, width, height, random);
  const std::vector<uint32_t> pixels = PictureOf(mask, random);
  SurfaceImage surface(pixels.data(), width, height, width);
  // The background is the top-left pixel of the picture.
  surface.SetBackground(static_cast<Colour>(pixels.front()));

  const WorkingArea loaded = AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight());
  const WorkingArea area = RandomArea(loaded, random);
  Hosts hosts;
  hosts.Configure(random, surface.Background());

  TraceCycle fast;
  PlainCycle plain;
  fast.SetMoments(&hosts.fast);
  plain.SetMoments(&hosts.plain);
  fast.ResetForLoad(loaded);
  plain.ResetForLoad(loaded);
  // SelectArea is called only when the drawn area differs, so runs with no selection at all are
  // also covered.
  if (!(area == loaded)) {
    fast.SelectArea(area);
    plain.SelectArea(area);
  }
  fast.StartTracing(surface, hosts.fast);
  plain.StartTracing(surface, hosts.plain);
  ASSERT_NO_FATAL_FAILURE(ExpectSameState(fast, plain, hosts));

  // Only the plain host's count is checked. The hosts' events were just compared equal, so the
  // fast one has reached the same point.
  while (hosts.plain.Count("OnNoMoreEdges") == 0) {
    // Add is chosen with odds 3 in 4 and Skip with odds 1 in 4.
    if (Uniform(random, 0, 3) != 0) {
      fast.Add(hosts.fast);
      plain.Add(hosts.plain);
    } else {
      fast.Skip(hosts.fast);
      plain.Skip(hosts.plain);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSameState(fast, plain, hosts));
  }
  // The region files built from the accepted traces must match byte for byte.
  EXPECT_EQ(FormatRegionFile(fast.AcceptedTraces(), "Normal"), FormatRegionFile(plain.AcceptedTraces(), "Normal"));
}

struct KindCase {
  const char* name;
  Kind kind;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class TracerEquivalenceTest : public testing::TestWithParam<KindCase> {};

TEST_P(TracerEquivalenceTest, SameResultsAsThePlainTracer) {
  constexpr uint32_t kPictures = 60;
  for (uint32_t i = 0; i < kPictures; ++i) {
    // For example, kind Rings (3) with picture 12 gives seed 3012. Since i stays below 1000, no
    // two kinds share a seed.
    const uint32_t seed = static_cast<uint32_t>(GetParam().kind) * 1000 + i;
    SCOPED_TRACE("seed " + std::to_string(seed));
    TraceBoth(GetParam().kind, seed);
    // This stops at the first fatal failure, so the scoped trace names a single seed.
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, TracerEquivalenceTest,
                         testing::Values(KindCase{"Blobs", Kind::Blobs}, KindCase{"Lines", Kind::Lines},
                                         KindCase{"Staircases", Kind::Staircases}, KindCase{"Rings", Kind::Rings},
                                         KindCase{"Noise", Kind::Noise}, KindCase{"OnTheBorder", Kind::OnTheBorder}),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// Edge resolution on its own, all three flags of every cell, on random
// masks over areas of every shape, down to a single row or column.
TEST(ResolveEdgesEquivalenceTest, SameFlagsAsThePlainPass) {
  std::mt19937 random(11);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int16_t left = static_cast<int16_t>(Uniform(random, 0, 4));
    const int16_t top = static_cast<int16_t>(Uniform(random, 0, 4));
    // Every fourth area is wide enough for rows of several 64-cell words.
    const int widest = round % 4 == 0 ? 200 : 20;
    // Right and bottom may equal left and top, giving areas of one column or one row. Areas can be
    // up to 201 columns wide and 17 rows high.
    const WorkingArea area{left, top, static_cast<int16_t>(left + Uniform(random, 0, widest)),
                           static_cast<int16_t>(top + Uniform(random, 0, 16))};
    TraceGrid fast;
    PlainGrid plain;
    fast.ResetGrids(area);
    plain.ResetGrids(area);
    // The density of solid cells ranges from 0.10 to 0.95.
    const double density = Uniform(random, 10, 95) / 100.0;
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
        // One draw sets both grids, so both passes start from identical cells.
        const bool solid = std::bernoulli_distribution(density)(random);
        fast.SetSolid(MakeCoord(x, y), solid);
        plain.SetSolid(MakeCoord(x, y), solid);
      }
    }
    RecordingTraceHost host;
    // The same wrapper is given to both passes, so their progress reports go to one recording
    // host.
    MaskPassHost maskHost(host);
    ResolveEdges(fast, maskHost);
    reference::ResolveEdges(plain, maskHost);
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
        const PixelCell& f = fast.Cell(MakeCoord(x, y));
        const reference::PlainCell& p = plain.Cell(MakeCoord(x, y));
        // Each flag is checked on its own so a failure names the flag and the cell.
        ASSERT_EQ(f.Solid, p.Solid) << "at " << x << "," << y;
        ASSERT_EQ(f.Interior, p.Interior) << "at " << x << "," << y;
        ASSERT_EQ(f.Grown, p.Grown) << "at " << x << "," << y;
      }
    }
  }
}

// The grid's own operations on random sequences: saving, clearing and
// setting back cells in any order, restoring (also twice in a row), and
// the first-solid search after each.
TEST(TraceGridEquivalenceTest, SaveRestoreAndSearchMatchThePlainGrid) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Left and top may be negative, and right or bottom may be one less than left or top. The
    // IsEmpty branch below catches those empty areas.
    const int16_t left = static_cast<int16_t>(Uniform(random, -3, 5));
    const int16_t top = static_cast<int16_t>(Uniform(random, -3, 5));
    const WorkingArea area{left, top, static_cast<int16_t>(left + Uniform(random, -1, 12)),
                           static_cast<int16_t>(top + Uniform(random, -1, 9))};
    TraceGrid fast;
    PlainGrid plain;
    fast.ResetGrids(area);
    plain.ResetGrids(area);
    if (area.IsEmpty()) {
      // An empty area has no cells to set, so only the search result is compared.
      EXPECT_EQ(fast.FindFirstSolid(), plain.FindFirstSolid());
      continue;
    }
    for (int step = 0; step < 300; ++step) {
      // Op 0 (backup) and op 1 (restore) each come with odds 1 in 20. Restores can therefore
      // follow one another with no backup in between.
      const int op = Uniform(random, 0, 19);
      if (op == 0) {
        fast.BackupSolids();
        plain.BackupSolids();
      } else if (op == 1) {
        fast.RestoreSolids();
        plain.RestoreSolids();
      } else {
        const Coord p = MakeCoord(Uniform(random, area.AreaLeft, area.AreaRight),
                                  Uniform(random, area.AreaTop, area.AreaBottom));
        // Cells are set solid with odds 1 in 3, otherwise cleared.
        const bool value = Uniform(random, 0, 2) == 0;
        fast.SetSolid(p, value);
        plain.SetSolid(p, value);
      }
      ASSERT_EQ(fast.FindFirstSolid(), plain.FindFirstSolid()) << "after step " << step << " (op " << op << ")";
      ASSERT_EQ(test::SolidsToAscii(fast), test::SolidsToAscii(plain)) << "after step " << step;
    }
  }
}

// Taking changes back to an earlier point, on random sequences of clearing
// and setting back cells: the grid and the first-solid search are as they
// were at that point, and the point can be gone back to again.
TEST(TraceGridEquivalenceTest, RestoringToAnEarlierChangeMatchesTheGridThen) {
  std::mt19937 random(13);
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The area starts at (1, 2) so that grid offsets from the origin are exercised.
    const WorkingArea area{1, 2, static_cast<int16_t>(1 + Uniform(random, 0, 12)),
                           static_cast<int16_t>(2 + Uniform(random, 0, 9))};
    TraceGrid fast;
    PlainGrid plain;
    fast.ResetGrids(area);
    plain.ResetGrids(area);
    const auto anyCell = [&] {
      return MakeCoord(Uniform(random, area.AreaLeft, area.AreaRight), Uniform(random, area.AreaTop, area.AreaBottom));
    };
    // Forty solid cells are set before the backup, so there is something to clear and restore.
    for (int k = 0; k < 40; ++k) {
      const Coord p = anyCell();
      fast.SetSolid(p, true);
      plain.SetSolid(p, true);
    }
    // Only the fast grid takes a backup. The plain grid's state at each mark is kept by copying it
    // into atMark.
    fast.BackupSolids();
    // Mark 0 pairs with the plain grid as it stands right after the backup, so change count 0 is
    // the backed-up state.
    std::size_t mark = 0;
    PlainGrid atMark = plain;
    for (int step = 0; step < 200; ++step) {
      const int op = Uniform(random, 0, 9);
      if (op == 0) {
        mark = fast.ChangeCount();
        atMark = plain;
      } else if (op == 1) {
        const uint64_t history = fast.HistoryNumber();
        // Going back to the mark must bring the change count to the mark. It must also give a new
        // history number, even when no changes were made, so anything keyed on the history number
        // sees that the grid was restored.
        fast.RestoreSolidsTo(mark);
        plain = atMark;
        ASSERT_EQ(fast.ChangeCount(), mark);
        ASSERT_NE(fast.HistoryNumber(), history);
      } else {
        const Coord p = anyCell();
        // Cells are set solid with odds only 1 in 4, so these steps mostly clear cells.
        const bool value = Uniform(random, 0, 3) == 0;
        fast.SetSolid(p, value);
        plain.SetSolid(p, value);
      }
      ASSERT_EQ(fast.FindFirstSolid(), plain.FindFirstSolid()) << "after step " << step << " (op " << op << ")";
      ASSERT_EQ(test::SolidsToAscii(fast), test::SolidsToAscii(plain)) << "after step " << step;
    }
  }
}

// A retry takes over the part of the last walk it would repeat; whatever
// happened to the grid or the junctions since, it must give what restoring
// the saved grid and walking again from the start gives.
struct RetraceCase {
  const char* name;
  // This runs before each retry and may change the grid, its saved copy or the junctions.
  std::function<void(TraceGrid&, OutlineState&)> disturb;  // done before each retry
};

void PrintTo(const RetraceCase& c, std::ostream* out) { *out << c.name; }

class RetraceTest : public testing::TestWithParam<RetraceCase> {};

// Besides the outline, this compares every report, drawn line and pixel count, and the resulting
// grid, of the two walks.
void ExpectSameWalk(const TraceGrid& grid, const OutlineState& state, const RecordingTraceHost& host,
                    const TraceGrid& expectedGrid, const OutlineState& expected, const RecordingTraceHost& expectedHost) {
  ASSERT_EQ(host.events, expectedHost.events);
  ASSERT_EQ(host.progress, expectedHost.progress);
  ASSERT_EQ(host.lines, expectedHost.lines);
  ASSERT_EQ(state.TracePoints, expected.TracePoints);
  ASSERT_EQ(state.Possibles, expected.Possibles);
  ASSERT_EQ(state.RetryPending, expected.RetryPending);
  ASSERT_EQ(state.Stats.PixelsWalked, expected.Stats.PixelsWalked);
  ASSERT_EQ(test::SolidsToAscii(grid), test::SolidsToAscii(expectedGrid));
}

TEST_P(RetraceTest, SameAsWalkingAgainFromTheSavedGrid) {
  std::mt19937 random(17);
  // Retries are counted over all pictures. The check at the end makes sure the random pictures
  // actually reached the retry path.
  int64_t retries = 0;
  for (int picture = 0; picture < 30; ++picture) {
    SCOPED_TRACE("picture " + std::to_string(picture));
    const WorkingArea area{0, 0, static_cast<int16_t>(Uniform(random, 6, 30)),
                           static_cast<int16_t>(Uniform(random, 6, 24))};
    TraceGrid grid;
    grid.ResetGrids(area);
    const double density = Uniform(random, 30, 70) / 100.0;
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
        grid.SetSolid(MakeCoord(x, y), std::bernoulli_distribution(density)(random));
      }
    }
    OutlineState state;
    RecordingTraceHost host;
    // Each pass traces one outline from a fresh attempt. The walk's clearings stay on the grid, so
    // the next pass finds the next outline, until a walk returns no points.
    do {
      state.AttemptIndex = 0;
      state.RetryPending = false;
      ClearPossibles(state.Possibles);
      // Each first walk is backed up first, so RestoreSolids and RetraceEdges have its starting
      // grid.
      grid.BackupSolids();
      TraceEdges(grid, state, host);
      while (state.RetryPending) {
        // With two junctions, attempt 0 diverts from entry 2 on, giving {F, T}, and attempt 1
        // diverts from entry 1 on, giving {T, T}. Any value of 1 or less diverts every junction.
        RotatePossibles(state.Possibles,
                        static_cast<int16_t>(static_cast<long>(state.Possibles.size()) - state.AttemptIndex));
        GetParam().disturb(grid, state);
        // The copies are taken after the disturbance, so both ways start from the same grid and
        // junctions.
        TraceGrid expectedGrid = grid;
        OutlineState expected = state;
        RecordingTraceHost retraceHost;
        RecordingTraceHost expectedHost;
        RetraceEdges(grid, state, retraceHost);
        // This is the reference way: restore the saved grid and walk again from the start.
        expectedGrid.RestoreSolids();
        TraceEdges(expectedGrid, expected, expectedHost);
        ASSERT_NO_FATAL_FAILURE(ExpectSameWalk(grid, state, retraceHost, expectedGrid, expected, expectedHost));
        // The test advances the attempt itself before the next retry.
        ++state.AttemptIndex;
        ++retries;
      }
    } while (!state.TracePoints.empty());
  }
  EXPECT_GT(retries, 100);
}

// This is the bottom-right cell of the area.
Coord LastCell(const TraceGrid& grid) { return Coord{grid.Area().AreaRight, grid.Area().AreaBottom}; }

INSTANTIATE_TEST_SUITE_P(
    Retries, RetraceTest,
    testing::Values(RetraceCase{"Undisturbed", [](TraceGrid&, OutlineState&) {}},
                    RetraceCase{"CellChangedSince",
                                [](TraceGrid& grid, OutlineState&) {
                                  // Flips one cell after the walk, so the grid no longer matches
                                  // the last walk's record.
                                  grid.SetSolid(LastCell(grid), !grid.GetSolid(LastCell(grid)));
                                }},
                    RetraceCase{"GridSavedAgain",
                                [](TraceGrid& grid, OutlineState&) {
                                  // Changes the saved grid itself: restore, flip a cell, then back
                                  // up again.
                                  grid.RestoreSolids();
                                  grid.SetSolid(LastCell(grid), !grid.GetSolid(LastCell(grid)));
                                  grid.BackupSolids();
                                }},
                    // The same number of changes, made by another walk.
                    RetraceCase{"WalkedAgainElsewhere",
                                [](TraceGrid& grid, OutlineState& state) {
                                  OutlineState other = state;
                                  // Diverting from entry 1 diverts every junction, so this walk
                                  // takes other turns. It runs on a copy, so the state's own
                                  // junctions are unchanged.
                                  RotatePossibles(other.Possibles, 1);
                                  RecordingTraceHost ignored;
                                  grid.RestoreSolids();
                                  TraceEdges(grid, other, ignored);
                                }},
                    RetraceCase{"JunctionAddedSince",
                                [](TraceGrid& grid, OutlineState& state) {
                                  // Adds a junction at the last cell. The expected copy is taken
                                  // afterwards, so it holds the new junction as well.
                                  RecordJunction(state.Possibles, LastCell(grid));
                                }}),
    [](const testing::TestParamInfo<RetraceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
