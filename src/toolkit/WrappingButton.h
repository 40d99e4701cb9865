#pragma once
// A push button whose caption wraps onto further lines when it is wider
// than the button, as captions of narrow, tall buttons do. An "&" in the
// caption marks its access key, as on any button.

#include <QPushButton>

namespace quorvel {

class WrappingButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

  // Where the caption goes: the button's contents, less the arrow of its
  // menu if it has one.
  QRect CaptionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
