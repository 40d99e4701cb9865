#include "tracer/OutlineWalk.h"

#include <algorithm>
#include <cassert>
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

// What a walk reports as it sets out: a retry says which attempt it is.
TraceProgress WalkProgress(const OutlineState& state) {
  if (!state.RetryPending) return TraceProgress::Walk();
  return TraceProgress::Retry(state.AttemptIndex + 2, static_cast<long>(state.Possibles.size()));
}

// One walk, with its working values: the current pixel P, the first vertex
// F, the step S, the run length N, the segment end E and the side step D.
class OutlineWalk {
 public:
  OutlineWalk(TraceGrid& grid, OutlineState& state, TraceHost& host)
      : grid_(grid), state_(state), host_(host), lineColour_(host.CurrentLineColour()) {}

  void Run() {
    ClearTracePoints(state_.TracePoints);
    WalkRecord& record = state_.LastWalk;
    record.Vertices.clear();
    record.FromSavedCopy = grid_.ChangeCount() == 0;
    if (!FindFirstVertex()) {
      TakeNoMoreEdgesExit();
      return;
    }
    f_ = p_;
    Begin(0);
    FollowRim();
  }

  // Takes the last walk over up to its vertex `resumeAt` and walks on from
  // there. The record must be one RetraceEdges may resume.
  void Resume(std::size_t resumeAt) {
    std::vector<VertexCheckpoint>& vertices = state_.LastWalk.Vertices;
    const VertexCheckpoint& from = vertices[resumeAt];
    grid_.RestoreSolidsTo(from.GridChanges);
    state_.Stats.PixelsTakenOver += from.PixelsBefore;
    f_ = vertices.front().Position;
    p_ = from.Position;
    Begin(from.PixelsBefore);
    ClearTracePoints(state_.TracePoints);
    for (std::size_t i = 0; i < resumeAt; ++i) AddTracePoint(state_.TracePoints, vertices[i].Position, lineColour_, host_);
    vertices.resize(resumeAt);
    FollowRim();
  }

 private:
  // The walk is under way at F: counted, shown and a chance for events.
  void Begin(int64_t pixelsAlready) {
    ++state_.Stats.Walks;
    state_.Stats.PixelsWalked += pixelsAlready;
    walkStartPixels_ = state_.Stats.PixelsWalked - pixelsAlready;
    host_.ReportProgress(WalkProgress(state_));
    host_.PumpEvents();
  }

  // From the vertex at P to the end of the rim.
  void FollowRim() {
    for (;;) {
      const unsigned ways = VisitVertex();
      s_ = StepDirection(p_, FirstNeighbour(p_, ways));
      if (IsZeroCoord(s_)) break;
      RunStraight();
      if (!IsZeroCoord(d_)) ClimbStaircase();
      p_ = e_;
    }
    CloseOutline();
    WalkRecord& record = state_.LastWalk;
    record.GridHistory = grid_.HistoryNumber();
    record.GridChanges = grid_.ChangeCount();
    record.Junctions = state_.Possibles.size();
  }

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
    const Junction* junction = state_.Possibles.Find(p_);
    const bool diverted = junction != nullptr && junction->Divert;
    VertexCheckpoint& checkpoint = state_.LastWalk.Vertices.emplace_back();
    checkpoint.Position = p_;
    checkpoint.Diverted = diverted;
    checkpoint.GridChanges = grid_.ChangeCount();
    checkpoint.PixelsBefore = state_.Stats.PixelsWalked - walkStartPixels_;
    if (diverted) {
      grid_.SetSolid(FirstNeighbour(p_, ways), false);
      ways &= ways - 1;  // that neighbour was the first one, and only it changed
    }
    // A junction found here is recorded already.
    if (junction == nullptr && NeighbourCount(ways) > 1) RecordJunction(state_.Possibles, p_);
    return ways;
  }

  // Clears pixels from P in direction S while they are Solid, stopping on
  // the area's border. Leaves N, the segment end E and the side step D.
  void RunStraight() {
    const Coord start = p_;
    const int room = StepsToBorder(start, s_);
    const std::ptrdiff_t step = grid_.StepOffset(s_);
    std::size_t cell = grid_.IndexOf(start);
    bool atBorder = false;
    int cleared = 0;
    for (;;) {
      grid_.ClearSolidAt(cell);
      if (cleared++ == room) {
        atBorder = true;
        break;
      }
      cell += step;
      if (!grid_.SolidAt(cell)) break;
    }
    n_ = cleared;
    state_.Stats.PixelsWalked += cleared;
    if (atBorder) {
      p_ = Along(start, s_, cleared - 1);
      e_ = p_;
      d_ = Coord{0, 0};
    } else {
      p_ = Along(start, s_, cleared);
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
    const Coord stairStart = p_;
    const int room = StepsToBorder(stairStart, s_);
    const std::ptrdiff_t step = grid_.StepOffset(s_);
    std::size_t cell = grid_.IndexOf(stairStart);
    int cleared = 0;
    int moved = 0;  // the border holds the stair on its last pixel
    for (int k = 1; k < n_ && grid_.SolidAt(cell); ++k) {
      grid_.ClearSolidAt(cell);
      ++cleared;
      if (moved != room) {
        ++moved;
        cell += step;
      }
    }
    state_.Stats.PixelsWalked += cleared;
    p_ = Along(stairStart, s_, moved);
    if (!grid_.SolidAt(cell)) {
      SetBack(stairStart, cleared);
      return false;
    }
    grid_.ClearSolidAt(cell);
    ++state_.Stats.PixelsWalked;
    e_ = p_;
    return true;
  }

  // How many steps S lead from p to the area's border ahead.
  int StepsToBorder(Coord p, Coord step) const {
    const WorkingArea& area = grid_.Area();
    if (step.X > 0) return area.AreaRight - p.X;
    if (step.X < 0) return p.X - area.AreaLeft;
    if (step.Y > 0) return area.AreaBottom - p.Y;
    return p.Y - area.AreaTop;
  }

  static Coord Along(Coord from, Coord step, int steps) {
    return MakeCoord(from.X + steps * step.X, from.Y + steps * step.Y);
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
    if (!state_.RetryPending) host_.ReportProgress(TraceProgress::Done());
    if (state_.RetryPending && Adjacent(p_, f_)) state_.RetryPending = false;  // closed on itself
  }

  void TakeNoMoreEdgesExit() {
    host_.ReportProgress(TraceProgress::NoneLeft());
    state_.RetryPending = RetryOwed(state_);
  }

  TraceGrid& grid_;
  OutlineState& state_;
  TraceHost& host_;
  const Colour lineColour_;
  Coord p_, f_, s_, e_, d_;
  int n_ = 0;  // int: a run can be longer than a 16-bit count
  int64_t walkStartPixels_ = 0;  // Stats.PixelsWalked before this walk's first pixel
};

// The last walk can be taken over when it began on the grid's saved copy
// and nothing but Divert flags changed since it ended.
bool CanResume(const WalkRecord& last, const TraceGrid& grid, const JunctionList& possibles) {
  return !last.Vertices.empty() && last.FromSavedCopy && last.GridHistory == grid.HistoryNumber() &&
         last.GridChanges == grid.ChangeCount() && last.Junctions == possibles.size();
}

// The first vertex of the last walk where the junction there now diverts
// otherwise; up to it a new walk decides every step as the last one did.
// With no such vertex, the walk is the same throughout: its last vertex.
std::size_t FirstChangedVertex(const WalkRecord& last, const JunctionList& possibles) {
  const std::size_t count = last.Vertices.size();
  for (std::size_t i = 0; i < count; ++i) {
    const VertexCheckpoint& vertex = last.Vertices[i];
    if (IsPossible(possibles, vertex.Position, false) != vertex.Diverted) return i;
  }
  return count - 1;
}

}  // namespace

void TraceEdges(TraceGrid& grid, OutlineState& state, TraceHost& host) { OutlineWalk(grid, state, host).Run(); }

void RetraceEdges(TraceGrid& grid, OutlineState& state, TraceHost& host) {
  if (CanResume(state.LastWalk, grid, state.Possibles)) {
    OutlineWalk(grid, state, host).Resume(FirstChangedVertex(state.LastWalk, state.Possibles));
    return;
  }
  grid.RestoreSolids();
  TraceEdges(grid, state, host);
}

void ClearTracePoints(Outline& tracePoints) { tracePoints.clear(); }

}  // namespace quorvel
