#include "web/TraceSession.h"

#include <algorithm>

#include "grid/WorkingArea.h"
#include "region/OutlineExtent.h"
#include "region/RegionFormat.h"
#include "region/RegionSections.h"
#include "tracer/HeadlessTraceHost.h"

namespace quorvel {

// The page draws the outline on offer itself once a click is over, so the
// host only keeps, for the status line, the last progress report.
class TraceSession::Host : public HeadlessTraceHost {
 public:
  explicit Host(TraceSession& session) : HeadlessTraceHost(session.rule_), session_(session) {}

  void ReportProgress(const TraceProgress& progress) override { session_.progress_ = progress; }
  void PumpEvents() override {}

 private:
  TraceSession& session_;
};

bool TraceSession::Load(std::string_view rgba, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    return false;
  }
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const auto byte = [&rgba, i](std::size_t channel) { return static_cast<uint8_t>(rgba[i * 4 + channel]); };
    pixels[i] = static_cast<uint32_t>(byte(0)) << 16 | static_cast<uint32_t>(byte(1)) << 8 | byte(2);
  }
  pixels_ = std::move(pixels);
  surface_ = SurfaceImage(pixels_.data(), width, height, width);
  cycle_.ResetForLoad(AreaForSurface(surface_.SurfaceWidth(), surface_.SurfaceHeight()));
  progress_ = TraceProgress();
  SetRule(ColourRule{rule_.mode, surface_.PixelColour(0, 0)});
  return true;
}

Colour TraceSession::PixelColour(int x, int y) const { return surface_.PixelColour(x, y); }

// The margin takes the chosen colour, so that it reads as background.
void TraceSession::SetRule(const ColourRule& rule) {
  rule_ = rule;
  surface_.SetBackground(rule.chosen);
}

bool TraceSession::SelectArea(int left, int top, int right, int bottom) {
  const WorkingArea whole = AreaForSurface(surface_.SurfaceWidth(), surface_.SurfaceHeight());
  if (left < 0 || top < 0 || right > whole.AreaRight || bottom > whole.AreaBottom) return false;
  // An empty area (a click without a drag) is taken, as the window takes
  // it; near bounds past the far ones count no further than one beyond.
  left = std::min(left, right + 1);
  top = std::min(top, bottom + 1);
  cycle_.SelectArea(WorkingArea{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                                static_cast<int16_t>(bottom)});
  return true;
}

void TraceSession::StartTracing() {
  Host host(*this);
  cycle_.StartTracing(surface_, host);
}

void TraceSession::StartExactTracing(ExactStyle style) {
  Host host(*this);
  cycle_.StartExactTracing(surface_, style, host);
}

void TraceSession::Add() {
  Host host(*this);
  cycle_.Add(host);
}

void TraceSession::Skip() {
  Host host(*this);
  cycle_.Skip(host);
}

PolygonView TraceSession::OfferedOutline() const {
  return NoMoreEdges() ? PolygonView() : cycle_.OfferedOutline();
}

bool TraceSession::OfferedLiesOutside() const {
  const PolygonView offered = OfferedOutline();
  return !offered.empty() && LiesOutsidePicture(offered, surface_.BitmapWidth(), surface_.BitmapHeight());
}

std::string TraceSession::RegionFile(std::string_view section) const {
  return FormatRegionFile(cycle_.AcceptedTraces(), section);
}

std::string TraceSession::MergedRegionFile(std::string_view oldFile, std::string_view section) const {
  return MergeRegionFile(OneSectionAsAsked(oldFile, section), cycle_.AcceptedTraces(), section);
}

}  // namespace quorvel
