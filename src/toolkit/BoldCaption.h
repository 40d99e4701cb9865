#pragma once
// A button's caption in bold marks a mode it has switched on.

class QWidget;

namespace quorvel {

// Makes the caption of `widget` bold or plain, keeping the rest of its font.
void SetCaptionBold(QWidget& widget, bool bold);

}  // namespace quorvel
