#pragma once
// A one-line label that never cuts its text off unseen: a text wider than
// the label is shown with an ellipsis, and its tooltip shows the whole
// text. text() always returns the whole text.

#include <QLabel>

namespace quorvel {

class ElidingLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // Whether the text is shown shortened at the label's present width.
  bool IsElided() const;
  // The text as it is painted.
  QString ShownText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
