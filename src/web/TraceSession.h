#pragma once
// One picture traced in the page, as the window traces it: the picture's
// pixels as the browser decoded them, the colour rule, the trace cycle and
// the last progress it reported. The page's worker owns one and drives it
// with the clicks of "Start Tracing", "Add", "Skip" and "Finish".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grid/ColourRule.h"
#include "grid/Surface.h"
#include "tracer/TraceProgress.h"
#include "tracer/ExactTracer.h"
#include "tracer/PolygonList.h"
#include "tracer/TraceCycle.h"

namespace quorvel {

class TraceSession {
 public:
  // A new picture from `rgba`: `width` x `height` pixels of four bytes
  // each, row after row, as a canvas gives them; the fourth byte is
  // ignored. The chosen colour becomes the top-left pixel's and the
  // accepted polygons are dropped. Returns false, keeping nothing, when the
  // sizes are not positive, do not match the bytes, or pass what the grid
  // can address.
  bool Load(std::string_view rgba, int width, int height);

  // The colour of a pixel of the surface, or kOutsideSurface.
  Colour PixelColour(int x, int y) const;
  ColourRule Rule() const { return rule_; }
  void SetRule(const ColourRule& rule);

  // The area the next trace works in, as a drag over the picture selects
  // it, from its inclusive bounds. Returns false, keeping the area, when
  // they reach outside the area loading gives (the surface and the cells
  // beyond it), as quorvel-cli trace --area refuses them.
  bool SelectArea(int left, int top, int right, int bottom);

  void StartTracing();
  // "Start Tracing" with exact outlines chosen: the visible pixels offered
  // one outline at a time in `style`.
  void StartExactTracing(ExactStyle style);
  void Add();
  void Skip();

  // The outline on offer; empty once no edge is left.
  PolygonView OfferedOutline() const;
  bool NoMoreEdges() const { return cycle_.NoOutlineLeft(); }
  // Whether the outline on offer covers no pixel of the picture.
  bool OfferedLiesOutside() const;
  const TraceProgress& Progress() const { return progress_; }
  const PolygonList& Accepted() const { return cycle_.AcceptedTraces(); }

  // The region file of the accepted polygons as `section`, new or merged
  // into the bytes of `oldFile`, byte for byte as the command line writes
  // it: a merge first makes the old file hold `section` once as asked, so
  // that every player reads the merged polygons.
  std::string RegionFile(std::string_view section) const;
  std::string MergedRegionFile(std::string_view oldFile, std::string_view section) const;

 private:
  class Host;

  std::vector<uint32_t> pixels_;
  SurfaceImage surface_{nullptr, 0, 0, 0};
  ColourRule rule_;
  TraceCycle cycle_;
  TraceProgress progress_;
};

}  // namespace quorvel
