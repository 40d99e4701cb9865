#include "tracer/OutlineWalk.h"

#include <cassert>
#include <charconv>
#include <cstdlib>

#include "tracer/BoundaryRules.h"

namespace quorvel {

namespace {

// A retry is still owed while fewer retries were made than junctions are
// recorded. Compared wide: the list may hold more entries than AttemptIndex
// can count to.
bool RetryOwed(const OutlineState& state) {
  return static_cast<long>(state.AttemptIndex) != static_cast<long>(state.Possibles.size());
}

bool Adjacent(Coord a, Coord b) { return std::abs(a.X - b.X) <= 1 && std::abs(a.Y - b.Y) <= 1; }

const std::string kStatusTracing = "Tracing Edges...";

void AppendNumber(std::string& text, long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

// The status line of a walk. A retry's line is written into the buffer the
// last one left, so that the walks of a long series allocate nothing.
const std::string& WalkStatus(OutlineState& state) {
  if (!state.RetryPending) return kStatusTracing;
  std::string& text = state.RetryStatus;
  text.assign("Tracing Edges (Attempt ");
  AppendNumber(text, state.AttemptIndex + 2);
  text.append(" of ");
  AppendNumber(text, static_cast<long>(state.Possibles.size()));
  text.append(" possibles)...");
  return text;
}

// One walk, with its working values: the current pixel P, the first vertex
// F, the step S, the run length N, the segment end E and the side step D.
class OutlineWalk {
 public:
  OutlineWalk(TraceGrid& grid, OutlineState& state, TraceHost& host)
      : grid_(grid), state_(state), host_(host), lineColour_(host.CurrentLineColour()) {}

  void Run() {
    ClearTracePoints(state_.TracePoints);
    if (!FindFirstVertex()) {
      TakeNoMoreEdgesExit();
      return;
    }
    f_ = p_;
    ++state_.Stats.Walks;
    host_.SetStatus(WalkStatus(state_));
    host_.PumpEvents();
    for (;;) {
      const unsigned ways = VisitVertex();
      s_ = StepDirection(p_, FirstNeighbour(p_, ways));
      if (IsZeroCoord(s_)) break;
      RunStraight();
      if (!IsZeroCoord(d_)) ClimbStaircase();
      p_ = e_;
    }
    CloseOutline();
  }

 private:
  // The first Solid pixel that has a Solid neighbour, cleared; lone pixels
  // before it are cleared and dropped. False when none is left.
  bool FindFirstVertex() {
    const Coord none{grid_.Area().AreaRight, grid_.Area().AreaBottom};
    do {
      p_ = grid_.FindFirstSolid();
      if (p_ == none) return false;
      grid_.SetSolid(p_, false);
    } while (QualifyingNeighbours(grid_, p_) == 0);
    return true;
  }

  // P becomes a vertex; a diverting junction sends the walk down another
  // branch; a pixel with more than one way on is recorded as a junction.
  // Returns P's qualifying neighbours as the vertex leaves them.
  unsigned VisitVertex() {
    AddTracePoint(state_.TracePoints, p_, lineColour_, host_);
    unsigned ways = QualifyingNeighbours(grid_, p_);
    if (IsPossible(state_.Possibles, p_, false)) {
      grid_.SetSolid(FirstNeighbour(p_, ways), false);
      ways &= ways - 1;  // that neighbour was the first one, and only it changed
    }
    if (NeighbourCount(ways) > 1) RecordJunction(state_.Possibles, p_);
    return ways;
  }

  // Clears pixels from P in direction S while they are Solid, stopping on
  // the area's border. Leaves N, the segment end E and the side step D.
  void RunStraight() {
    const int16_t ahead = DirectionCode(s_);
    bool atBorder = false;
    n_ = 0;
    do {
      ++n_;
      Clear(p_);
      if (grid_.AtAreaEdge(p_, ahead)) {
        atBorder = true;
      } else {
        p_ = AddCoord(p_, s_);
      }
    } while (grid_.GetSolid(p_));
    if (atBorder) {
      e_ = p_;
      d_ = Coord{0, 0};
    } else {
      e_ = SubCoord(p_, s_);
      d_ = SideProbe(grid_, p_, s_);
    }
  }

  // Carries the segment on over stairs of exactly N pixels in direction S,
  // each one step S and one step D past the last pixel of the one before.
  // E ends on the last complete stair.
  void ClimbStaircase() {
    const int16_t ahead = DirectionCode(s_);
    const int16_t across = DirectionCode(d_);
    p_ = AddCoord(p_, d_);
    do {
      if (!ClimbStair()) return;
      if (!grid_.AtAreaEdge(p_, ahead) && grid_.GetSolid(AddCoord(p_, s_))) return;  // longer than N
      if (!grid_.AtAreaEdge(p_, ahead) && !grid_.AtAreaEdge(p_, across)) {
        p_ = AddCoord(p_, s_);
        p_ = AddCoord(p_, d_);
      }
    } while (grid_.GetSolid(p_));
  }

  // Clears one stair of N pixels from P. A stair that is shorter, or that
  // the border cuts, has exactly the pixels it cleared set back; then false.
  bool ClimbStair() {
    const int16_t ahead = DirectionCode(s_);
    const Coord stairStart = p_;
    int cleared = 0;
    for (int k = 1; k < n_ && grid_.GetSolid(p_); ++k) {
      Clear(p_);
      ++cleared;
      if (!grid_.AtAreaEdge(p_, ahead)) p_ = AddCoord(p_, s_);
    }
    if (!grid_.GetSolid(p_)) {
      SetBack(stairStart, cleared);
      return false;
    }
    Clear(p_);
    e_ = p_;
    return true;
  }

  // A pixel that the walk passes.
  void Clear(Coord p) {
    grid_.SetSolid(p, false);
    ++state_.Stats.PixelsWalked;
  }

  // The cleared pixels of a stair lie in a row from its start: the walk
  // moves along S after each one, until the border holds it on the last.
  void SetBack(Coord stairStart, int cleared) {
    Coord q = stairStart;
    for (int k = 0; k < cleared; ++k, q = AddCoord(q, s_)) grid_.SetSolid(q, true);
  }

  // P found no way on: it is dropped as a vertex, the polygon is closed,
  // and the walk decides whether the outline must be traced again.
  void CloseOutline() {
    Outline& points = state_.TracePoints;
    points.pop_back();
    assert(!points.empty() && "the first vertex always has a way on");
    host_.DrawLine(points.back(), points.front(), lineColour_);
    state_.RetryPending = RetryOwed(state_);
    if (!state_.RetryPending) host_.SetStatus(kStatusDone);
    if (state_.RetryPending && Adjacent(p_, f_)) state_.RetryPending = false;  // closed on itself
  }

  void TakeNoMoreEdgesExit() {
    host_.SetStatus("No more edges to trace.");
    host_.OnNoMoreEdges();
    state_.RetryPending = RetryOwed(state_);
  }

  TraceGrid& grid_;
  OutlineState& state_;
  TraceHost& host_;
  const Colour lineColour_;
  Coord p_, f_, s_, e_, d_;
  int n_ = 0;  // int: a run can be longer than a 16-bit count
};

}  // namespace

void TraceEdges(TraceGrid& grid, OutlineState& state, TraceHost& host) { OutlineWalk(grid, state, host).Run(); }

void ClearTracePoints(Outline& tracePoints) { tracePoints.clear(); }

}  // namespace quorvel
