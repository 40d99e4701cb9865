#include "tracer/BoundaryRings.h"

#include <cstddef>
#include <cstdint>

namespace quorvel {
namespace {

// Unit steps in clockwise order on screen, so that turning right is +1.
enum Heading { kHeadUp = 0, kHeadRight = 1, kHeadDown = 2, kHeadLeft = 3 };

Heading TurnLeft(Heading h) { return static_cast<Heading>((h + 3) % 4); }
Heading TurnRight(Heading h) { return static_cast<Heading>((h + 1) % 4); }

struct LatticePoint {
  int X;
  int Y;

  friend bool operator==(LatticePoint a, LatticePoint b) { return a.X == b.X && a.Y == b.Y; }
};

LatticePoint Advance(LatticePoint p, Heading h) {
  switch (h) {
    case kHeadUp: return {p.X, p.Y - 1};
    case kHeadRight: return {p.X + 1, p.Y};
    case kHeadDown: return {p.X, p.Y + 1};
    case kHeadLeft: return {p.X - 1, p.Y};
  }
  return p;
}

// The mask in its own coordinates: pixel (0, 0) is the mask's top-left one.
class PixelView {
 public:
  explicit PixelView(const RegionMask& mask) : mask_(mask) {}

  int Width() const { return mask_.width; }
  int Height() const { return mask_.height; }

  bool Visible(int x, int y) const {
    return x >= 0 && y >= 0 && x < mask_.width && y < mask_.height &&
           mask_.inside[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask_.width) +
                        static_cast<std::size_t>(x)] != 0;
  }

  // Whether a boundary edge leaves lattice point p heading h with the
  // visible pixel on its right.
  bool EdgeLeaves(LatticePoint p, Heading h) const {
    const bool topLeft = Visible(p.X - 1, p.Y - 1);
    const bool topRight = Visible(p.X, p.Y - 1);
    const bool bottomLeft = Visible(p.X - 1, p.Y);
    const bool bottomRight = Visible(p.X, p.Y);
    switch (h) {
      case kHeadUp: return topRight && !topLeft;
      case kHeadRight: return bottomRight && !topRight;
      case kHeadDown: return bottomLeft && !bottomRight;
      case kHeadLeft: return topLeft && !bottomLeft;
    }
    return false;
  }

  // One diagonal pair visible, the other hidden.
  bool IsSaddle(LatticePoint p) const {
    const bool topLeft = Visible(p.X - 1, p.Y - 1);
    return topLeft == Visible(p.X, p.Y) && topLeft != Visible(p.X, p.Y - 1) &&
           Visible(p.X, p.Y - 1) == Visible(p.X - 1, p.Y);
  }

  // The heading out of p for a walk that arrived heading h. A left turn is
  // tried first: at a saddle that joins the two visible pixels.
  Heading NextHeading(LatticePoint p, Heading h) const {
    if (EdgeLeaves(p, TurnLeft(h))) return TurnLeft(h);
    if (EdgeLeaves(p, h)) return h;
    return TurnRight(h);
  }

 private:
  const RegionMask& mask_;
};

// Marks the horizontal boundary edges already walked; edge (x, y) lies
// between lattice points (x, y) and (x + 1, y). Every ring has horizontal
// edges, so these marks alone tell which rings are done.
class WalkedEdges {
 public:
  WalkedEdges(int width, int height)
      : width_(width), marks_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height + 1), 0) {}

  bool Walked(int x, int y) const { return marks_[Index(x, y)] != 0; }
  void MarkStep(LatticePoint from, Heading h) {
    if (h == kHeadRight) marks_[Index(from.X, from.Y)] = 1;
    if (h == kHeadLeft) marks_[Index(from.X - 1, from.Y)] = 1;
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_;
  std::vector<uint8_t> marks_;
};

// Walks the ring that contains the edge leaving `start` heading `first`,
// and returns its corners in walking order, the top-most, left-most first.
std::vector<LatticePoint> WalkRing(const PixelView& pixels, WalkedEdges& walked, LatticePoint start, Heading first) {
  std::vector<LatticePoint> corners;
  LatticePoint p = start;
  Heading h = first;
  std::size_t topLeft = 0;
  do {
    walked.MarkStep(p, h);
    p = Advance(p, h);
    const Heading next = pixels.NextHeading(p, h);
    if (next != h) {
      const LatticePoint& best = corners.empty() ? p : corners[topLeft];
      if (p.Y < best.Y || (p.Y == best.Y && p.X < best.X)) topLeft = corners.size();
      corners.push_back(p);
    }
    h = next;
  } while (!(p == start && h == first));
  std::vector<LatticePoint> ring(corners.begin() + static_cast<std::ptrdiff_t>(topLeft), corners.end());
  ring.insert(ring.end(), corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(topLeft));
  return ring;
}

}  // namespace

std::vector<PixelEdgeRing> TraceBoundaryRings(const RegionMask& visible) {
  const PixelView pixels(visible);
  WalkedEdges walked(pixels.Width(), pixels.Height());
  std::vector<PixelEdgeRing> rings;
  for (int y = 0; y <= pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      const bool below = pixels.Visible(x, y);
      if (below == pixels.Visible(x, y - 1) || walked.Walked(x, y)) continue;
      // An outer ring first meets a row heading right, a hole heading left.
      const std::vector<LatticePoint> corners =
          below ? WalkRing(pixels, walked, {x, y}, kHeadRight) : WalkRing(pixels, walked, {x + 1, y}, kHeadLeft);
      Outline ring;
      std::vector<bool> saddles;
      ring.reserve(corners.size());
      saddles.reserve(corners.size());
      for (const LatticePoint& c : corners) {
        ring.push_back(MakeCoord(visible.left + c.X, visible.top + c.Y));
        saddles.push_back(pixels.IsSaddle(c));
      }
      rings.push_back(PixelEdgeRing{std::move(ring), std::move(saddles)});
    }
  }
  return rings;
}

}  // namespace quorvel
