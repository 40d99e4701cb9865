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

#include <vector>

#include "region/Rasterise.h"
#include "tracer/Outline.h"

namespace quorvel {

// A ring as the pixel edges give it: its corners, and which of them are
// saddles.
struct PixelEdgeRing {
  Outline corners;
  std::vector<bool> saddles;  // saddles[i]: corners[i] is a saddle
};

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
std::vector<PixelEdgeRing> TraceBoundaryRings(const RegionMask& visible);

}  // namespace quorvel
