#pragma once
// The tracer written the plain way, kept as the yardstick for the fast one:
// a grid of three booleans per cell, a saved copy of the whole area before
// every outline and every retry, a first-solid scan from the top of the area
// each time, a linear search of the junction list at every vertex and a
// mask read one pixel at a time. Every result of the real tracer (polygons,
// junctions, retries, progress reports, events, grid) must match this one.

#include <string>
#include <vector>

#include "grid/Coord.h"
#include "grid/MaskHost.h"
#include "grid/Surface.h"
#include "grid/WorkingArea.h"
#include "tracer/Outline.h"
#include "tracer/TraceHost.h"
#include "tracer/TraceMoments.h"

namespace quorvel::reference {

struct PlainCell {
  bool Solid = false;
  bool Interior = false;
  bool Grown = false;
};

class PlainGrid {
 public:
  void ResetGrids(const WorkingArea& area);
  const WorkingArea& Area() const { return area_; }

  PlainCell& Cell(Coord p) { return cells_[Index(p)]; }
  bool GetSolid(Coord p) const { return cells_[Index(p)].Solid; }
  void SetSolid(Coord p, bool value) { cells_[Index(p)].Solid = value; }
  bool AtAreaEdge(Coord p, int16_t code) const;

  Coord FindFirstSolid() const;  // row by row from the area's top, every time
  void BackupSolids();           // copies every Solid flag of the area
  void RestoreSolids();          // copies every one back
  void ClearCellFlags();

 private:
  std::size_t Index(Coord p) const;

  WorkingArea area_;
  std::vector<PlainCell> cells_;  // column by column: X outer
  std::vector<bool> backup_;
};

void ReadBitmap(PlainGrid& grid, const SurfacePixels& surface, MaskHost& host);
void ResolveEdges(PlainGrid& grid, MaskHost& host);

Coord NextBoundaryPixel(const PlainGrid& grid, Coord p);
int16_t CountSolidNeighbours(const PlainGrid& grid, Coord p);
Coord StepDirection(Coord from, Coord to);
Coord SideProbe(const PlainGrid& grid, Coord p, Coord step);

class PlainCycle {
 public:
  void ResetForLoad(const WorkingArea& area);
  void SelectArea(const WorkingArea& area) { grid_.ResetGrids(area); }
  void StartTracing(const SurfacePixels& surface, TraceHost& host);
  void Add(TraceHost& host);
  void Skip(TraceHost& host) { NextTrace(host); }
  void SetMoments(TraceMoments* moments) { moments_ = moments; }

  const PlainGrid& Grid() const { return grid_; }
  PlainGrid& Grid() { return grid_; }
  const Outline& TracePoints() const { return tracePoints_; }
  const std::vector<Junction>& Possibles() const { return possibles_; }
  const std::vector<Outline>& AcceptedTraces() const { return acceptedTraces_; }
  bool RetryPending() const { return retryPending_; }
  int16_t AttemptIndex() const { return attemptIndex_; }

 private:
  void NextTrace(TraceHost& host);
  void RetryTrace(TraceHost& host);
  void RotatePossibles(int16_t firstDiverted);

  void TraceEdges(TraceHost& host);
  void AddTracePoint(Coord p, Colour lineColour, TraceHost& host);
  bool IsPossible(Coord p, bool matchAny) const;
  void NoMoreEdges(TraceHost& host);
  bool RetryOwed() const;

  PlainGrid grid_;
  TraceMoments* moments_ = nullptr;
  Outline tracePoints_;
  std::vector<Junction> possibles_;
  bool retryPending_ = false;
  int16_t attemptIndex_ = 0;
  std::vector<Outline> acceptedTraces_;
};

}  // namespace quorvel::reference
