#pragma once
// The colour rule: which pixels of the picture are visible. In transparent
// mode every pixel but the chosen colour is, in solid mode only the chosen
// colour is. Colours are compared as whole 24-bit values; a chosen colour
// beyond 24 bits matches no pixel.

#include "grid/Surface.h"

namespace quorvel {

enum class ColourMode {
  Transparent,  // every pixel that differs from the chosen colour is visible
  Solid,        // every pixel that equals the chosen colour is visible
};

struct ColourRule {
  ColourMode mode = ColourMode::Transparent;
  Colour chosen = 0;

  bool IsTransparentMode() const { return mode == ColourMode::Transparent; }
  bool Shows(Colour pixel) const { return IsTransparentMode() ? pixel != chosen : pixel == chosen; }

  friend bool operator==(const ColourRule& a, const ColourRule& b) {
    return a.mode == b.mode && a.chosen == b.chosen;
  }
  friend bool operator!=(const ColourRule& a, const ColourRule& b) { return !(a == b); }
};

}  // namespace quorvel
