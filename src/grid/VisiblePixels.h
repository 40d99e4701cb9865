#pragma once
// The colour rule over a run of pixels: in transparent mode every pixel but
// the chosen colour is visible, in solid mode only the chosen colour is.

#include <cstdint>

#include "grid/Surface.h"

namespace quorvel {

// out[i] = `mark` where pixels[i] (its low 24 bits) is visible, else 0.
// A chosen colour beyond 24 bits matches no pixel. The mode is tested once
// per run, not per pixel.
void MarkVisiblePixels(const uint32_t* pixels, int count, bool transparentMode, Colour chosen, uint8_t mark,
                       uint8_t* out);

}  // namespace quorvel
