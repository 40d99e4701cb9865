#pragma once
// Captions laid out for a narrower font than this platform's: a label whose
// caption would be cut off gets a smaller font, a point at a time, down to a
// size that is still readable.

class QLabel;

namespace quorvel {

// Gives `label` its parent's font, made smaller until the caption fits.
void FitCaption(QLabel& label);

}  // namespace quorvel
