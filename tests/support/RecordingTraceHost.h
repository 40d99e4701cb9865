#pragma once
// A TraceHost and TraceMoments that records what the core asks of the window:
// progress reports, lines, clears, event pumps and the moments, in order. A
// test can run its own code from inside PumpEvents (onPump), where the
// window would let pending clicks run.

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tracer/TraceHost.h"
#include "tracer/TraceMoments.h"

namespace quorvel {

// Progress reports as GoogleTest prints them in a failure.
inline void PrintTo(const TraceProgress& p, std::ostream* out) {
  static const char* const kPhases[] = {"Reading", "Resolving", "Walk", "Retry", "Done", "NoneLeft", "Exact"};
  *out << kPhases[static_cast<int>(p.phase)] << "(column " << p.column << " of " << p.lastColumn << ", attempt "
       << p.attempt << " of " << p.junctions << ", outline " << p.number << " of " << p.count << ")";
}

}  // namespace quorvel

namespace quorvel::test {

struct DrawnLine {
  Coord from;
  Coord to;
  Colour colour;

  friend bool operator==(const DrawnLine& a, const DrawnLine& b) {
    return a.from == b.from && a.to == b.to && a.colour == b.colour;
  }
};

class RecordingTraceHost : public TraceHost, public TraceMoments {
 public:
  // What the window's controls would hold.
  bool transparentMode = true;
  Colour chosenColour = 0xFFFFFF;
  Colour lineColour = 0x0000FF;
  std::function<void()> onPump;

  // What the core did, in order. `events` names every call: "ReportProgress",
  // "PumpEvents", "DrawLine", "ClearDrawing" and the moments by name (those
  // only when the cycle was given this as its TraceMoments).
  // `lines` keeps every line drawn, `onPicture` those since the last clear.
  std::vector<TraceProgress> progress;
  std::vector<DrawnLine> lines;
  std::vector<DrawnLine> onPicture;
  std::vector<std::string> events;

  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }
  TraceProgress LastProgress() const { return progress.empty() ? TraceProgress{} : progress.back(); }

  ColourRule CurrentColourRule() const override {
    return ColourRule{transparentMode ? ColourMode::Transparent : ColourMode::Solid, chosenColour};
  }
  void ReportProgress(const TraceProgress& report) override {
    events.push_back("ReportProgress");
    progress.push_back(report);
  }
  void PumpEvents() override {
    events.push_back("PumpEvents");
    if (onPump) onPump();
  }

  Colour CurrentLineColour() const override { return lineColour; }
  void DrawLine(Coord from, Coord to, Colour colour) override {
    events.push_back("DrawLine");
    lines.push_back(DrawnLine{from, to, colour});
    onPicture.push_back(lines.back());
  }
  void ClearDrawing() override {
    events.push_back("ClearDrawing");
    onPicture.clear();
  }

  void OnTracingStarting() override { events.push_back("OnTracingStarting"); }
  void OnGridReady() override { events.push_back("OnGridReady"); }
  void OnOutlineAccepted() override { events.push_back("OnOutlineAccepted"); }
  void OnNoMoreEdges() override { events.push_back("OnNoMoreEdges"); }
};

}  // namespace quorvel::test
