#pragma once
// The pixel-edge outlines of a mask: every closed boundary between visible
// and hidden pixels, as a ring of pixel corners.
//
// Glossary:
//   lattice point  the corner shared by up to four pixels; lattice point
//                  (x, y) is the top-left corner of pixel (x, y).
//   corner         a lattice point where a ring changes direction; a ring
//                  lists only its corners, so every edge between two
//                  consecutive corners is horizontal or vertical.
//   saddle         a lattice point whose visible pixels meet only there, one
//                  diagonal pair visible and the other hidden.

#include <cstdint>
#include <functional>
#include <vector>

#include "grid/RegionMask.h"
#include "grid/VisiblePixels.h"
#include "tracer/Outline.h"
#include "tracer/PolygonList.h"

namespace quorvel {

// A ring as the pixel edges give it: its corners, and which of them are
// saddles.
struct PixelEdgeRing {
  Outline corners;
  std::vector<bool> saddles;  // saddles[i]: corners[i] is a saddle
};

// Told of each picture row a pass reads, as it reads it: how a long pass
// shows its progress and lets the window's events run.
using RowObserver = std::function<void(int row)>;

// Every ring walks its edges with the visible pixels on its right, as seen
// on screen (Y down): the outer boundary of each visible component runs
// clockwise and the boundary of each hole counter-clockwise. So each row
// meets the rings in crossings that alternate up and down, and the rings
// give back exactly `visible` under both fill rules.
//
// Diagonal touches: at a saddle the walk turns towards the other visible
// pixel, so visible pixels that meet at a corner belong to one component and
// one ring (hidden pixels connect only through their sides). A ring may then
// pass through a saddle twice, or touch another ring there; rings never
// cross.
//
// Each ring starts at its top-most, then left-most corner; rings come in the
// order in which a row-by-row scan first meets them. Pixels outside the
// mask's bounds count as hidden. Corners are in the mask's coordinates
// (pixel (left, top) has corners (left, top) to (left + 1, top + 1)).
// Cost: linear in the number of pixels.
// `observe` (if set) is told of each row as the scan reaches it.
std::vector<PixelEdgeRing> TraceBoundaryRings(const RegionMask& visible, const RowObserver& observe = {});

// A ring borrowed from the tracer's buffers: valid only during the visit
// that receives it.
struct PixelEdgeRingView {
  PolygonView corners;
  const uint8_t* saddles;  // saddles[i] != 0: corners[i] is a saddle
};

using PixelEdgeRingVisitor = std::function<void(const PixelEdgeRingView&)>;

// The rings of TraceBoundaryRings, the same and in the same order, each
// handed to `visit` as soon as it is walked and then forgotten: a mask of
// many small rings costs no allocation per ring.
void VisitBoundaryRings(const RegionMask& visible, const PixelEdgeRingVisitor& visit);

// Pixel row y of a mask (0 for its top row), one byte a pixel, non-zero for
// visible: either `buffer`, filled with the row, or flags held elsewhere.
// What it returns must stay valid until the reader has been called twice more.
using MaskRowReader = std::function<const uint8_t*(int y, uint8_t* buffer)>;

// The rows of a mask held whole, or of the visible pixels as VisibleRows
// reads them from the picture; either must outlive the reader.
MaskRowReader RowsOf(const RegionMask& mask);
MaskRowReader RowsOf(const VisibleRows& rows);

// `rows`, telling `observe` (if set) of each row before it is read; the
// mask's top row is picture row `top`. `observe` must outlive the reader.
MaskRowReader ObservedRows(MaskRowReader rows, int top, const RowObserver& observe);

// VisitBoundaryRings for the mask of `width` x `height` pixels whose top-left
// pixel is (left, top) and whose rows `readRow` gives, each once and from the
// top down, so that no mask need be held whole.
void VisitBoundaryRings(int left, int top, int width, int height, const MaskRowReader& readRow,
                        const PixelEdgeRingVisitor& visit);

}  // namespace quorvel
