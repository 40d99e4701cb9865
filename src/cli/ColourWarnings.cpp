#include "cli/ColourWarnings.h"

namespace quorvel {

std::vector<std::string> ColourWarnings(const TransparencySigns& signs) {
  std::vector<std::string> warnings;
  if (signs.onlyFrame) {
    warnings.push_back("the " + std::to_string(signs.transparent) +
                       " transparent pixels lie only along the edge, like a frame: the colour may be the frame's");
  }
  if (signs.pinHoles > 0) {
    warnings.push_back(std::to_string(signs.pinHoles) +
                       " one-pixel holes inside the shape: the colour is also drawn in the design");
  }
  if (signs.inside > 0 && signs.inside * 100 >= signs.pixels * kLargeAreaPercent) {
    warnings.push_back("the colour also hides " + std::to_string(signs.inside) +
                       " pixels inside the shape, away from its edge: it may be the background's");
  }
  return warnings;
}

}  // namespace quorvel
