#pragma once
// Whether an outline covers any pixel of the picture.

#include "tracer/PolygonList.h"

namespace quorvel {

// True when the outline covers no pixel of the width x height picture:
// no vertex lies on a picture pixel, and the region a window would build
// from the outline alone (nonzero winding, the wider of the two fill rules
// for a single polygon) holds no pixel (x, y) with x < width and y < height.
// The band that the cells beyond the surface form in transparent-colour
// mode, and a margin traced on its own, lie outside in this sense.
bool LiesOutsidePicture(PolygonView outline, int width, int height);

}  // namespace quorvel
