#pragma once
// Pixel positions and unit steps on the picture surface.
//
// X grows to the right, Y downwards; (0, 0) is the bitmap's top-left pixel.
// Every value stays within 16 bits: pictures whose area bounds would pass
// 32 767 are refused when they are loaded.

#include <cstdint>

namespace quorvel {

struct Coord {
  int16_t X = 0;
  int16_t Y = 0;

  friend constexpr bool operator==(Coord a, Coord b) { return a.X == b.X && a.Y == b.Y; }
  friend constexpr bool operator!=(Coord a, Coord b) { return !(a == b); }
};

// Direction codes name the four unit steps; any other value names none.
enum DirectionCode : int16_t {
  kNoDirection = 0,
  kUp = 1,
  kRight = 2,
  kDown = 3,
  kLeft = 4,
};

constexpr Coord MakeCoord(int x, int y) { return Coord{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }
constexpr Coord StepUp(Coord p) { return MakeCoord(p.X, p.Y - 1); }
constexpr Coord StepDown(Coord p) { return MakeCoord(p.X, p.Y + 1); }
constexpr Coord StepLeft(Coord p) { return MakeCoord(p.X - 1, p.Y); }
constexpr Coord StepRight(Coord p) { return MakeCoord(p.X + 1, p.Y); }
constexpr Coord AddCoord(Coord a, Coord b) { return MakeCoord(a.X + b.X, a.Y + b.Y); }
constexpr Coord SubCoord(Coord a, Coord b) { return MakeCoord(a.X - b.X, a.Y - b.Y); }
constexpr bool IsZeroCoord(Coord p) { return p.X == 0 && p.Y == 0; }

// The code of a step, read from its vertical part first: a diagonal step
// takes the code of its vertical component; anything but a unit step is 0.
constexpr int16_t DirectionCode(Coord step) {
  if (step.Y == -1) return kUp;
  if (step.Y == 1) return kDown;
  if (step.Y != 0) return kNoDirection;
  if (step.X == -1) return kLeft;
  if (step.X == 1) return kRight;
  return kNoDirection;
}

}  // namespace quorvel
