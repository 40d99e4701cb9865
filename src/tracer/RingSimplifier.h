#pragma once
// Fewer vertices for a pixel-edge ring: staircases become slanted segments
// wherever the region stays the same pixel for pixel.
//
// A region is built row by row: each pixel row y meets the polygon edges at
// crossings, and a crossing at x covers the pixels from ceil(x) on (see
// region/Rasterise.h). A pixel-edge ring meets row y on its vertical edges,
// at whole x. A segment may stand for a run of the ring's edges when it meets
// every row that run meets, in the same direction, at a crossing c with
// x - 1 < c <= x. The rows then hold the same crossings as before, so the
// region is unchanged under either fill rule, whatever the other rings hold.
// At a saddle the segment also keeps to the inside of the ring's turn, so
// that it never crosses the other part of the outline that meets there.

#include <cstddef>
#include <vector>

#include "tracer/BoundaryRings.h"
#include "tracer/Outline.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// Simplifies ring after ring, with its working space kept from one to the
// next.
class RingSimplifier {
 public:
  // `ring` is a closed ring of corners as VisitBoundaryRings gives it
  // (axis-parallel edges, at least four corners, starting at its top-most,
  // left-most corner). Returns a subset of its corners, in the same order and
  // starting at the same corner, that builds the same region. The result has
  // no repeated or collinear consecutive vertices and at least four of them.
  //
  // Greedy: from each kept corner the segment runs to the farthest corner
  // that keeps every row's crossing, looking at most a bounded number of
  // corners beyond the last good one, so the cost is linear in the ring's
  // length. The result is valid until the next call, or while `ring` is.
  PolygonView Simplify(const PixelEdgeRingView& ring);
  // The same, keeping the corners whose indices `pinned` lists (ascending,
  // none of them 0) among the vertices, even where they lie on a straight
  // line: another outline is joined there.
  PolygonView Simplify(const PixelEdgeRingView& ring, const std::vector<std::size_t>& pinned);

 private:
  std::vector<std::size_t> kept_;
  std::vector<std::size_t> joined_;
  Outline result_;
};

}  // namespace quorvel
