#include "toolkit/WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

namespace quorvel {

namespace {

constexpr int kGap = 8;
// Beyond this the lower window would show too little to be of use.
constexpr int kLargestDivisor = 16;

// The frame the window manager puts round `window`; before it has framed
// the window (the frame is only known once it shows), the one `framed` has.
QMargins FrameMargins(const QWidget& window, const QWidget& framed) {
  const QWidget& known = window.frameGeometry() != window.geometry() ? window : framed;
  const QRect outer = known.frameGeometry();
  const QRect inner = known.geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                  outer.bottom() - inner.bottom());
}

// A free area and where a box in it would best go: its top-left corner
// there, or as near as the area allows.
struct Room {
  QRect area;
  QPoint wanted;
};

std::optional<QPoint> Fit(const Room& room, QSize size) {
  if (size.width() > room.area.width() || size.height() > room.area.height()) return std::nullopt;
  return QPoint(std::clamp(room.wanted.x(), room.area.left(), room.area.right() + 1 - size.width()),
                std::clamp(room.wanted.y(), room.area.top(), room.area.bottom() + 1 - size.height()));
}

// The four sides of `avoid` on `available`, in the order they are tried.
// Each wants a box level with `avoid`'s top-left corner, which Fit pushes
// out of `avoid` into the side.
std::vector<Room> RoomsBeside(const QRect& avoid, const QRect& available) {
  const QPoint level = avoid.topLeft();
  return {
      {QRect(QPoint(avoid.right() + 1 + kGap, available.top()), available.bottomRight()), level},
      {QRect(available.topLeft(), QPoint(avoid.left() - 1 - kGap, available.bottom())), level},
      {QRect(QPoint(available.left(), avoid.bottom() + 1 + kGap), available.bottomRight()), level},
      {QRect(available.topLeft(), QPoint(available.right(), avoid.top() - 1 - kGap)), level},
  };
}

}  // namespace

const QScreen* ScreenOf(const QWidget& window) {
  return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

QPoint KeptOnScreen(QPoint at, QSize frame, const QScreen* screen) {
  if (!screen) return at;
  const QRect available = screen->availableGeometry();
  return QPoint(std::max(available.left(), std::min(at.x(), available.right() + 1 - frame.width())),
                std::max(available.top(), std::min(at.y(), available.bottom() + 1 - frame.height())));
}

StackPlacement PlaceStackBeside(const QWidget& anchor, const QRect& refuge, const QWidget& upper, QSize lowerSize) {
  const QScreen* screen = ScreenOf(anchor);
  const QRect avoid = anchor.frameGeometry();
  const QSize upperOuter = upper.size().grownBy(FrameMargins(upper, anchor));
  std::vector<Room> rooms;
  if (screen) rooms = RoomsBeside(avoid, screen->availableGeometry());
  rooms.push_back({screen ? refuge.intersected(screen->availableGeometry()) : refuge, refuge.topLeft()});
  const auto stacked = [&](QPoint at, int divisor) {
    return StackPlacement{at, at + QPoint(0, upperOuter.height() + kGap), divisor};
  };
  for (int divisor = 1; divisor <= kLargestDivisor; ++divisor) {
    const QSize lower((lowerSize.width() + divisor - 1) / divisor, (lowerSize.height() + divisor - 1) / divisor);
    const QSize stack(std::max(upperOuter.width(), lower.width()), upperOuter.height() + kGap + lower.height());
    for (const Room& room : rooms) {
      if (const std::optional<QPoint> at = Fit(room, stack)) return stacked(*at, divisor);
    }
  }
  return stacked(refuge.topLeft(), kLargestDivisor);
}

}  // namespace quorvel
