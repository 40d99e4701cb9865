#include "toolkit/WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quorvel {

// The style draws a menu's arrow at the right end of the contents; the
// caption keeps clear of it.
QRect WrappingButton::CaptionRect() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (menu()) area.setRight(area.right() - style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this));
  return area;
}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);

  const QRect textArea = CaptionRect();
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

}  // namespace quorvel
