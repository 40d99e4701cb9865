/*
 * Turns transparency signs into sentences for the user, at most one each for a frame-only colour,
 * pin holes and a large hidden interior area, in that order.
 */
#include "cli/ColourWarnings.h"

#include "cli/ReadingVerdicts.h"

namespace quorvel {

std::vector<std::string> ColourWarnings(const TransparencySigns& signs) {
  std::vector<std::string> warnings;
  if (signs.onlyFrame) {
    warnings.push_back(Plural(static_cast<std::size_t>(signs.transparent), "transparent pixel lies",
                              "transparent pixels lie") +
                       " only along the edge, like a frame: the colour may be the frame's");
  }
  if (signs.pinHoles > 0) {
    warnings.push_back(Plural(static_cast<std::size_t>(signs.pinHoles), "one-pixel hole", "one-pixel holes") +
                       " inside the shape: the colour is also drawn in the design");
  }
  // Compares percentages without dividing: with 10000 pixels and kLargeAreaPercent 1, 100 inside
  // pixels are enough, since 100 * 100 >= 10000 * 1.
  if (signs.inside > 0 && signs.inside * 100 >= signs.pixels * kLargeAreaPercent) {
    warnings.push_back("the colour also hides " + std::to_string(signs.inside) +
                       " pixels inside the shape, away from its edge: it may be the background's");
  }
  return warnings;
}

}  // namespace quorvel
