/*
 * Reads a colour mask into a grid of cells, thins the solid regions down to their edges, and walks
 * those edges into outlines drawn through a host. ReadBitmap marks cells solid by the host's
 * colour rule, then ResolveEdges grows some cells and clears interior ones. TraceEdges clears each
 * cell it walks over, so the Solid flags are backed up before each new outline and restored before
 * each retry. Cells with more than one solid neighbour are recorded as possible junctions. While a
 * retry is owed, RetryTrace restores the grid, diverts a different set of junctions and walks
 * again.
 */
#include "tracer/reference/ReferenceTracer.h"

#include <cstdlib>

#include "grid/MaskReading.h"
#include "tracer/MaskPassHost.h"
#include "tracer/Junctions.h"

namespace quorvel::reference {

// ---- The grid -------------------------------------------------------------

void PlainGrid::ResetGrids(const WorkingArea& area) {
  area_ = area;
  // Cells are stored X outer, so Index gives (x-left)*height+(y-top); e.g. with left 10, top 5 and
  // height 4, cell (12,7) is at 2*4+2 = 10.
  const std::size_t count = static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height());
  cells_.assign(count, PlainCell{});
  backup_.assign(count, false);
}

std::size_t PlainGrid::Index(Coord p) const {
  return static_cast<std::size_t>(p.X - area_.AreaLeft) * static_cast<std::size_t>(area_.Height()) +
         static_cast<std::size_t>(p.Y - area_.AreaTop);
}

// Codes 1 to 4 are the top, right, bottom and left borders, as Qualifies uses them; any other code
// is on no border and returns false.
bool PlainGrid::AtAreaEdge(Coord p, int16_t code) const {
  if (code == 1) return p.Y == area_.AreaTop;
  if (code == 2) return p.X == area_.AreaRight;
  if (code == 3) return p.Y == area_.AreaBottom;
  if (code == 4) return p.X == area_.AreaLeft;
  return false;
}

Coord PlainGrid::FindFirstSolid() const {
  // Returned when no cell is solid; callers compare the scan's result with this corner to mean
  // "none".
  const Coord none = MakeCoord(area_.AreaRight, area_.AreaBottom);
  for (int y = area_.AreaTop; y <= area_.AreaBottom; ++y) {
    for (int x = area_.AreaLeft; x <= area_.AreaRight; ++x) {
      if (GetSolid(MakeCoord(x, y))) return MakeCoord(x, y);
    }
  }
  return none;
}

// Only the Solid flags are saved; Interior and Grown are left as they are.
void PlainGrid::BackupSolids() {
  for (int x = area_.AreaLeft; x <= area_.AreaRight; ++x) {
    for (int y = area_.AreaTop; y <= area_.AreaBottom; ++y) backup_[Index(MakeCoord(x, y))] = GetSolid(MakeCoord(x, y));
  }
}

void PlainGrid::RestoreSolids() {
  for (int x = area_.AreaLeft; x <= area_.AreaRight; ++x) {
    for (int y = area_.AreaTop; y <= area_.AreaBottom; ++y) SetSolid(MakeCoord(x, y), backup_[Index(MakeCoord(x, y))]);
  }
}

void PlainGrid::ClearCellFlags() {
  for (int x = area_.AreaLeft; x <= area_.AreaRight; ++x) {
    for (int y = area_.AreaTop; y <= area_.AreaBottom; ++y) {
      Cell(MakeCoord(x, y)).Interior = false;
      Cell(MakeCoord(x, y)).Grown = false;
    }
  }
}

// ---- Mask reading and edge resolution --------------------------------------

void ReadBitmap(PlainGrid& grid, const SurfacePixels& surface, MaskHost& host) {
  const WorkingArea area = grid.Area();
  for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      // The rule is fetched for every pixel, so a change the host makes while PumpEvents runs
      // takes effect from the next column.
      const ColourRule rule = host.CurrentColourRule();
      const Colour c = surface.PixelColour(x, y);
      // In transparent mode every pixel except the chosen colour is solid; otherwise only the
      // chosen colour is.
      grid.SetSolid(MakeCoord(x, y), rule.IsTransparentMode() ? c != rule.chosen : c == rule.chosen);
    }
    host.ReportProgress(MaskProgress::ColumnRead(x, area.AreaRight));
    host.PumpEvents();
  }
  // ResolveEdges reads Interior and Grown, so both are cleared before it runs.
  grid.ClearCellFlags();
  ResolveEdges(grid, host);
}

void ResolveEdges(PlainGrid& grid, MaskHost& host) {
  host.ReportProgress(MaskProgress::Resolving());
  host.PumpEvents();
  const WorkingArea area = grid.Area();
  for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      PlainCell& c = grid.Cell(MakeCoord(x, y));
      if (!c.Solid) continue;
      // Border cells are skipped before any neighbour is read, because those neighbours would lie
      // outside the area.
      if (x == area.AreaLeft || x == area.AreaRight || y == area.AreaTop || y == area.AreaBottom) {
        c.Interior = false;
        continue;
      }
      PlainCell& l = grid.Cell(MakeCoord(x - 1, y));
      PlainCell& u = grid.Cell(MakeCoord(x, y - 1));
      PlainCell& r = grid.Cell(MakeCoord(x + 1, y));
      PlainCell& d = grid.Cell(MakeCoord(x, y + 1));
      // Only cells solid from the mask grow. A grown cell is marked Grown, so a cell grown from
      // (x,y) never grows in turn: (x,y+1) is visited next in the column and (x+1,y) in the next
      // column.
      if (!c.Grown) {
        if (!d.Solid && l.Solid && !l.Grown) {
          d.Solid = true;
          d.Grown = true;
        }
        if (!r.Solid) {
          r.Solid = true;
          r.Grown = true;
        }
      }
      // This test runs after growth, so grown neighbours count toward making a cell interior.
      if (l.Solid && u.Solid && r.Solid && d.Solid) c.Interior = true;
    }
  }
  // Interior cells are cleared in a second pass so that clearing one does not change its
  // neighbours' interior tests in the first pass.
  for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      PlainCell& c = grid.Cell(MakeCoord(x, y));
      if (c.Interior) c.Solid = false;
    }
  }
}

// ---- Boundary-following rules -----------------------------------------------

namespace {

// A neighbour qualifies when the pixel is on no border it lies beyond, and
// the neighbour is Solid. Order: up, up-right, right, down-right, down,
// down-left, left, up-left.
bool Qualifies(const PlainGrid& grid, Coord p, int order) {
  // Each border check comes first and keeps GetSolid from reading a cell outside the area.
  switch (order) {
    case 1: return !grid.AtAreaEdge(p, 1) && grid.GetSolid(StepUp(p));
    case 2: return !grid.AtAreaEdge(p, 1) && !grid.AtAreaEdge(p, 2) && grid.GetSolid(StepUp(StepRight(p)));
    case 3: return !grid.AtAreaEdge(p, 2) && grid.GetSolid(StepRight(p));
    case 4: return !grid.AtAreaEdge(p, 3) && !grid.AtAreaEdge(p, 2) && grid.GetSolid(StepDown(StepRight(p)));
    case 5: return !grid.AtAreaEdge(p, 3) && grid.GetSolid(StepDown(p));
    case 6: return !grid.AtAreaEdge(p, 3) && !grid.AtAreaEdge(p, 4) && grid.GetSolid(StepDown(StepLeft(p)));
    case 7: return !grid.AtAreaEdge(p, 4) && grid.GetSolid(StepLeft(p));
    default: return !grid.AtAreaEdge(p, 1) && !grid.AtAreaEdge(p, 4) && grid.GetSolid(StepUp(StepLeft(p)));
  }
}

Coord NeighbourAt(Coord p, int order) {
  switch (order) {
    case 1: return StepUp(p);
    case 2: return StepUp(StepRight(p));
    case 3: return StepRight(p);
    case 4: return StepDown(StepRight(p));
    case 5: return StepDown(p);
    case 6: return StepDown(StepLeft(p));
    case 7: return StepLeft(p);
    default: return StepUp(StepLeft(p));
  }
}

}  // namespace

// Picks the first qualifying neighbour, going clockwise from up, or returns p itself when none is
// solid; callers treat that as a dead end.
Coord NextBoundaryPixel(const PlainGrid& grid, Coord p) {
  for (int order = 1; order <= 8; ++order) {
    if (Qualifies(grid, p, order)) return NeighbourAt(p, order);
  }
  return p;
}

int16_t CountSolidNeighbours(const PlainGrid& grid, Coord p) {
  int16_t count = 0;
  for (int order = 1; order <= 8; ++order) {
    if (Qualifies(grid, p, order)) ++count;
  }
  return count;
}

// Clamps each axis to -1..1, then turns a diagonal into an axis step: up-right gives up,
// down-right gives right, down-left gives down and up-left gives left. For example, (5,5) to (7,3)
// gives (0,-1). The result is zero only when to equals from.
Coord StepDirection(Coord from, Coord to) {
  int dx = to.X - from.X;
  int dy = to.Y - from.Y;
  if (dx > 1) dx = 1;
  if (dx < -1) dx = -1;
  if (dy > 1) dy = 1;
  if (dy < -1) dy = -1;
  if (dx == 0 || dy == 0) return MakeCoord(dx, dy);
  if (dx == 1 && dy == -1) return MakeCoord(0, -1);
  if (dx == 1 && dy == 1) return MakeCoord(1, 0);
  if (dx == -1 && dy == 1) return MakeCoord(0, 1);
  return MakeCoord(-1, 0);
}

// For a horizontal step it checks up and then down, so down wins when both are solid. A vertical
// step checks right and then left, so left wins. A zero result means neither side is solid.
Coord SideProbe(const PlainGrid& grid, Coord p, Coord step) {
  Coord r = MakeCoord(0, 0);
  if (step.Y == 0) {
    if (!grid.AtAreaEdge(p, 1) && grid.GetSolid(StepUp(p))) r = MakeCoord(0, -1);
    if (!grid.AtAreaEdge(p, 3) && grid.GetSolid(StepDown(p))) r = MakeCoord(0, 1);
  } else if (step.X == 0) {
    if (!grid.AtAreaEdge(p, 2) && grid.GetSolid(StepRight(p))) r = MakeCoord(1, 0);
    if (!grid.AtAreaEdge(p, 4) && grid.GetSolid(StepLeft(p))) r = MakeCoord(-1, 0);
  } else {
    std::abort();
  }
  return r;
}

// ---- The walk and the cycle -------------------------------------------------

bool PlainCycle::IsPossible(Coord p, bool matchAny) const {
  for (const Junction& j : possibles_) {
    if (MakeCoord(j.Position.X, j.Position.Y) == p && (matchAny || j.Divert)) return true;
  }
  return false;
}

void PlainCycle::AddTracePoint(Coord p, Colour lineColour, TraceHost& host) {
  tracePoints_.push_back(p);
  if (tracePoints_.size() > 1) host.DrawLine(tracePoints_[tracePoints_.size() - 2], p, lineColour);
}

// Each retry increases attemptIndex_, so a retry is owed until there has been one attempt per
// recorded junction.
bool PlainCycle::RetryOwed() const { return static_cast<long>(attemptIndex_) != static_cast<long>(possibles_.size()); }

void PlainCycle::NoMoreEdges(TraceHost& host) {
  host.ReportProgress(TraceProgress::NoneLeft());
  if (moments_) moments_->OnNoMoreEdges();
  retryPending_ = RetryOwed();
}

void PlainCycle::TraceEdges(TraceHost& host) {
  const Colour lineColour = host.CurrentLineColour();
  tracePoints_.clear();
  const Coord none = MakeCoord(grid_.Area().AreaRight, grid_.Area().AreaBottom);
  Coord p = grid_.FindFirstSolid();
  // The start cell is cleared at once. If it then has no solid neighbour, the scan repeats, so
  // isolated pixels are dropped.
  if (p == none) return NoMoreEdges(host);
  grid_.SetSolid(p, false);
  while (NextBoundaryPixel(grid_, p) == p) {
    p = grid_.FindFirstSolid();
    if (p == none) return NoMoreEdges(host);
    grid_.SetSolid(p, false);
  }
  const Coord f = p;
  if (retryPending_) {
    // RetryTrace calls TraceEdges before increasing attemptIndex_, so the first retry reports 2.
    host.ReportProgress(TraceProgress::Retry(attemptIndex_ + 2, static_cast<long>(possibles_.size())));
  } else {
    host.ReportProgress(TraceProgress::Walk());
  }
  host.PumpEvents();

  for (;;) {
    AddTracePoint(p, lineColour, host);
    // At a diverted junction the first-choice neighbour is cleared, which sends the walk down
    // another branch.
    if (IsPossible(p, false)) grid_.SetSolid(NextBoundaryPixel(grid_, p), false);
    // New junctions start diverted and are only added up to kMaxJunctions.
    if (CountSolidNeighbours(grid_, p) > 1 && !IsPossible(p, true) && possibles_.size() < kMaxJunctions) {
      possibles_.push_back(Junction{p, true});
    }
    const Coord s = StepDirection(p, NextBoundaryPixel(grid_, p));
    if (IsZeroCoord(s)) break;

    int n = 0;
    bool atBorder = false;
    // Clears a run of n cells along s. It stops at the first non-solid cell, or at the border,
    // where p stays on the cleared cell and so ends the loop.
    do {
      ++n;
      grid_.SetSolid(p, false);
      if (grid_.AtAreaEdge(p, DirectionCode(s))) {
        atBorder = true;
      } else {
        p = AddCoord(p, s);
      }
    } while (grid_.GetSolid(p));

    Coord e;
    Coord d;
    if (atBorder) {
      e = p;
      d = MakeCoord(0, 0);
    } else {
      e = SubCoord(p, s);
      // SideProbe looks beside the first cell past the run, for a staircase offset.
      d = SideProbe(grid_, p, s);
    }

    // Follows a staircase of equal steps: after each sideways step by d, it clears a run of n
    // cells along s and moves e to that run's end. With n=3, two runs of three give one segment to
    // the second run's end. A shorter run is restored, and a longer one stops at n, so each leaves
    // e on the last vertex that was accepted.
    if (!IsZeroCoord(d)) {
      p = AddCoord(p, d);
      do {
        std::vector<Coord> cleared;
        for (int k = 1; k <= n - 1; ++k) {
          if (!grid_.GetSolid(p)) break;
          grid_.SetSolid(p, false);
          cleared.push_back(p);
          if (!grid_.AtAreaEdge(p, DirectionCode(s))) p = AddCoord(p, s);
        }
        if (!grid_.GetSolid(p)) {
          for (Coord q : cleared) grid_.SetSolid(q, true);
          break;
        }
        grid_.SetSolid(p, false);
        e = p;
        if (!grid_.AtAreaEdge(p, DirectionCode(s)) && grid_.GetSolid(AddCoord(p, s))) break;
        if (!grid_.AtAreaEdge(p, DirectionCode(s)) && !grid_.AtAreaEdge(p, DirectionCode(d))) {
          p = AddCoord(p, s);
          p = AddCoord(p, d);
        }
      } while (grid_.GetSolid(p));
    }
    p = e;
  }

  // Drops the dead-end point added just before the loop broke, then closes the outline back to its
  // first point.
  tracePoints_.pop_back();
  host.DrawLine(tracePoints_.back(), tracePoints_.front(), lineColour);
  retryPending_ = RetryOwed();
  if (!retryPending_) host.ReportProgress(TraceProgress::Done());
  // A walk that ended within one cell of its start f cancels any owed retry.
  if (retryPending_ && std::abs(p.X - f.X) <= 1 && std::abs(p.Y - f.Y) <= 1) retryPending_ = false;
}

// Uses 1-based positions; for example, with 4 junctions, firstDiverted 3 diverts the third and
// fourth.
void PlainCycle::RotatePossibles(int16_t firstDiverted) {
  for (std::size_t i = 0; i < possibles_.size(); ++i) possibles_[i].Divert = static_cast<long>(i) + 1 >= firstDiverted;
}

void PlainCycle::ResetForLoad(const WorkingArea& area) {
  acceptedTraces_.clear();
  attemptIndex_ = 0;
  possibles_.clear();
  retryPending_ = false;
  grid_.ResetGrids(area);
}

void PlainCycle::StartTracing(const SurfacePixels& surface, TraceHost& host) {
  if (moments_) moments_->OnTracingStarting();
  MaskPassHost maskHost(host);
  ReadBitmap(grid_, surface, maskHost);
  // Taken after edge resolution, so each restore returns the thinned grid that the first walk
  // started from.
  grid_.BackupSolids();
  if (moments_) moments_->OnGridReady();
  TraceEdges(host);
  // Done is reported after the first walk and again once the retries finish.
  host.ReportProgress(TraceProgress::Done());
  while (retryPending_) RetryTrace(host);
  host.ReportProgress(TraceProgress::Done());
}

void PlainCycle::Add(TraceHost& host) {
  if (moments_) moments_->OnOutlineAccepted();
  acceptedTraces_.push_back(tracePoints_);
  NextTrace(host);
}

void PlainCycle::NextTrace(TraceHost& host) {
  host.ClearDrawing();
  attemptIndex_ = 0;
  retryPending_ = false;
  possibles_.clear();
  // Backs up the grid as the last walk left it, so cleared cells stay gone and later retries
  // restore to this point.
  grid_.BackupSolids();
  TraceEdges(host);
  while (retryPending_) RetryTrace(host);
}

void PlainCycle::RetryTrace(TraceHost& host) {
  host.ClearDrawing();
  grid_.RestoreSolids();
  // As attemptIndex_ rises, firstDiverted falls, so each retry diverts one more junction from the
  // end of the list.
  RotatePossibles(static_cast<int16_t>(static_cast<long>(possibles_.size()) - attemptIndex_));
  TraceEdges(host);
  ++attemptIndex_;
}

}  // namespace quorvel::reference
