#pragma once
// A rectangle filled with one colour, framed in black.

#include <QWidget>

#include "grid/Surface.h"

namespace quorvel {

class ColourSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColourSwatch(QWidget* parent = nullptr) : QWidget(parent) {}

  Colour FillColour() const { return fill_; }
  void SetFillColour(Colour colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Colour fill_ = 0;
};

}  // namespace quorvel
