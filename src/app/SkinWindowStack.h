#pragma once
// A skin's windows as a player shows them: each a frameless window cut to
// its shape (the preview's ShapedPicture), stacked from top to bottom in
// the order given, each docked under the one before as a player docks them,
// all at the same whole-number zoom.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "grid/RegionMask.h"

class QWidget;

namespace quorvel {

class ShapedPicture;

class SkinWindowStack : public QObject {
  Q_OBJECT

 public:
  struct Window {
    QString title;                    // what the window manager shows and finds it by
    QImage picture;                   // null: nothing to show, the window stays hidden
    std::optional<RegionMask> shape;  // in the picture's pixels; none: the plain rectangle
  };

  // Becomes `owner`'s child; the windows belong to it.
  explicit SkinWindowStack(QWidget& owner);

  // Shows `windows` with the top-left corner of the first at `topLeft`.
  void Show(const std::vector<Window>& windows, int zoom, QPoint topLeft);
  // Moves the stack, its first window's top-left corner to `topLeft`.
  void MoveTo(QPoint topLeft);
  void Hide();

  std::size_t Count() const { return shown_.size(); }
  ShapedPicture& At(std::size_t index) const { return *shown_[index]; }

 private:
  QWidget& owner_;
  std::vector<ShapedPicture*> shown_;
  std::vector<int> tops_;  // each window's top, from the first's
};

}  // namespace quorvel
