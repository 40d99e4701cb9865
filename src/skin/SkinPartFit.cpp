/*
 * Chooses the part a bitmap of known size is cut by, preferring the hinted size, and words the
 * notes a section's report shows about it.
 */
#include "skin/SkinPartFit.h"

namespace quorvel {

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

std::string HintedSizeNote(const SkinPart& hinted) { return SizeText(hinted.width, hinted.height) + " from skin.hints"; }

namespace {

std::string PartText(const SkinPart& part) {
  return SizeText(part.width, part.height) + " at " + std::to_string(part.x) + "," + std::to_string(part.y);
}

bool Holds(int width, int height, const SkinPart& part) {
  // The bitmap must reach the part's right and bottom edges: 275 x 14 at 27,29 needs at least 302
  // x 43.
  return width >= part.x + part.width && height >= part.y + part.height;
}

}  // namespace

SkinPartFit FitSkinPart(const SkinPart& part, const std::optional<SkinPart>& hinted, int width, int height) {
  SkinPartFit fit{part, "", std::nullopt};
  // A hinted size too big for the bitmap is set aside with a note, and the laid-out part is judged
  // instead.
  if (hinted && Holds(width, height, *hinted)) {
    fit.part = *hinted;
    fit.sizeNote = HintedSizeNote(*hinted);
  } else if (hinted) {
    fit.sizeNote = "skin.hints asks " + SizeText(hinted->width, hinted->height) + ", more than the bitmap holds";
  }
  if (!Holds(width, height, fit.part)) {
    fit.tooSmall =
        "the bitmap is " + SizeText(width, height) + " pixels, too small for its part, " + PartText(fit.part);
  }
  return fit;
}

}  // namespace quorvel
