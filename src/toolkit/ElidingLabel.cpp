#include "toolkit/ElidingLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace quorvel {

QString ElidingLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width() - 2 * margin() - std::max(indent(), 0));
}

bool ElidingLabel::IsElided() const { return ShownText() != text(); }

// The tooltip is worked out when asked for, so that every way of setting the
// text (setText is not virtual) gets it.
bool ElidingLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (IsElided()) {
      QToolTip::showText(help->globalPos(), text(), this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QLabel::event(event);
}

void ElidingLabel::paintEvent(QPaintEvent* event) {
  if (!IsElided()) {
    QLabel::paintEvent(event);
    return;
  }
  QFrame::paintEvent(event);  // the frame only
  QPainter painter(this);
  const QRect textRect = contentsRect().adjusted(margin() + std::max(indent(), 0), margin(), -margin(), -margin());
  style()->drawItemText(&painter, textRect, static_cast<int>(alignment()), palette(), isEnabled(), ShownText(),
                        foregroundRole());
}

}  // namespace quorvel
