#pragma once
// Signs that the transparent colour is not the one that shapes the window,
// worded for the user: `skin` reports them per section, `trace` prints them
// on standard error.

#include <string>
#include <vector>

#include "grid/TransparencySigns.h"

namespace quorvel {

// Transparent pixels inside the shape are a large area from this share of
// the part's pixels on.
constexpr long kLargeAreaPercent = 1;

// One sentence per sign found, without a full stop at its end; none when
// the colour looks like a key.
std::vector<std::string> ColourWarnings(const TransparencySigns& signs);

}  // namespace quorvel
