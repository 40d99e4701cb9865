/*
 * Toggles bold on a widget by copying its font, changing it and setting it back.
 */
#include "toolkit/BoldCaption.h"

#include <QWidget>

namespace quorvel {

void SetCaptionBold(QWidget& widget, bool bold) {
  QFont font = widget.font();
  font.setBold(bold);
  widget.setFont(font);
}

}  // namespace quorvel
