#include "tracer/BoundaryRings.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace quorvel {
namespace {

// Unit steps in clockwise order on screen, so that turning right is +1.
enum Heading : uint8_t { kHeadUp = 0, kHeadRight = 1, kHeadDown = 2, kHeadLeft = 3 };

constexpr Heading TurnLeft(Heading h) { return static_cast<Heading>((h + 3) % 4); }
constexpr Heading TurnRight(Heading h) { return static_cast<Heading>((h + 1) % 4); }

// The four pixels around a lattice point as bits of one code.
enum Neighbour : uint8_t { kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8 };

// Whether a boundary edge leaves a lattice point with neighbourhood `code`
// heading h, with the visible pixel on its right.
constexpr bool EdgeLeaves(unsigned code, Heading h) {
  const bool topLeft = (code & kTopLeft) != 0;
  const bool topRight = (code & kTopRight) != 0;
  const bool bottomLeft = (code & kBottomLeft) != 0;
  const bool bottomRight = (code & kBottomRight) != 0;
  switch (h) {
    case kHeadUp: return topRight && !topLeft;
    case kHeadRight: return bottomRight && !topRight;
    case kHeadDown: return bottomLeft && !bottomRight;
    case kHeadLeft: return topLeft && !bottomLeft;
  }
  return false;
}

// The heading out of a lattice point for a walk that arrived heading h. A
// left turn is tried first: at a saddle that joins the two visible pixels.
constexpr Heading NextHeading(unsigned code, Heading h) {
  if (EdgeLeaves(code, TurnLeft(h))) return TurnLeft(h);
  if (EdgeLeaves(code, h)) return h;
  return TurnRight(h);
}

using NextHeadingTable = std::array<std::array<Heading, 4>, 16>;

constexpr NextHeadingTable MakeNextHeadingTable() {
  NextHeadingTable table{};
  for (unsigned code = 0; code < 16; ++code) {
    for (unsigned h = 0; h < 4; ++h) table[code][h] = NextHeading(code, static_cast<Heading>(h));
  }
  return table;
}

constexpr NextHeadingTable kNextHeading = MakeNextHeadingTable();

constexpr unsigned kNeighbourBits = kTopLeft | kTopRight | kBottomLeft | kBottomRight;

// One diagonal pair visible, the other hidden.
constexpr bool IsSaddle(unsigned code) {
  return code == (kTopLeft | kBottomRight) || code == (kTopRight | kBottomLeft);
}

// Eight bytes at a time, the first one lowest.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "byte lanes assume little-endian words");

constexpr uint64_t kLowBits = 0x0101010101010101u;

uint64_t LoadEight(const uint8_t* bytes) {
  uint64_t eight;
  std::memcpy(&eight, bytes, 8);
  return eight;
}

// 1 in each byte lane that is not 0, else 0.
constexpr uint64_t NonZeroBytes(uint64_t eight) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  return (((eight & kLow7) + kLow7) | eight) >> 7 & kLowBits;
}

// Walked, on a lattice point's code: the horizontal edge that starts there
// (edge (x, y) lies between lattice points (x, y) and (x + 1, y)).
constexpr uint8_t kEdgeWalked = 16;

// Walks the rings of one mask. Every lattice point, (0, 0) to (width,
// height), gets one byte: the code of the four pixels around it, and the
// mark kEdgeWalked. The walk then reads one byte a step, and the scan for
// new rings reads the same bytes along each row.
class RingWalker {
 public:
  explicit RingWalker(const RegionMask& mask)
      : left_(mask.left),
        top_(mask.top),
        width_(mask.width),
        height_(mask.height),
        stride_(static_cast<std::ptrdiff_t>(mask.width) + 1),
        codes_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(mask.height + 1)) {
    // Beyond the mask, rows of hidden pixels.
    const std::vector<uint8_t> hidden(static_cast<std::size_t>(width_), 0);
    const auto row = [&](int y) {
      if (y < 0 || y >= height_) return hidden.data();
      return mask.inside.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    };
    for (int y = 0; y <= height_; ++y) {
      const uint8_t* above = row(y - 1);
      const uint8_t* below = row(y);
      uint8_t* codes = codes_.data() + y * stride_;
      // Pixel x gives the right-hand bits of lattice point x and, shifted
      // down, the left-hand bits of lattice point x + 1.
      uint8_t carry = 0;
      int x = 0;
      for (; x + 8 <= width_; x += 8) {
        const uint64_t right = NonZeroBytes(LoadEight(above + x)) * kTopRight |
                               NonZeroBytes(LoadEight(below + x)) * kBottomRight;
        const uint64_t leftNeighbours = right << 8 | carry;
        const uint64_t eight = right | leftNeighbours >> 1;
        std::memcpy(codes + x, &eight, 8);
        carry = static_cast<uint8_t>(right >> 56);
      }
      for (; x < width_; ++x) {
        const uint8_t right =
            static_cast<uint8_t>((above[x] != 0 ? kTopRight : 0) | (below[x] != 0 ? kBottomRight : 0));
        codes[x] = static_cast<uint8_t>(right | carry >> 1);
        carry = right;
      }
      codes[width_] = static_cast<uint8_t>(carry >> 1);
    }
  }

  // Every horizontal boundary edge not yet walked starts a ring; rows are
  // scanned top to bottom, each left to right. Every ring has horizontal
  // edges, so the marks on them alone tell which rings are done.
  void VisitAll(const PixelEdgeRingVisitor& visit) {
    for (int y = 0; y <= height_; ++y) {
      const uint8_t* codes = codes_.data() + y * stride_;
      int x = 0;
      while (x < width_) {
        // A start: the pixels above and below differ and the edge is not
        // walked yet. Eight lattice points at once where none is one.
        if (x + 8 <= width_) {
          const uint64_t eight = LoadEight(codes + x);
          if ((((eight >> 1) ^ (eight >> 3)) & ~(eight >> 4) & kLowBits) == 0) {
            x += 8;
            continue;
          }
        }
        const unsigned code = codes[x];
        if (((code & kTopRight) != 0) != ((code & kBottomRight) != 0) && (code & kEdgeWalked) == 0) {
          // An outer ring first meets a row heading right, a hole heading left.
          const std::ptrdiff_t at = y * stride_ + x;
          if ((code & kBottomRight) != 0) {
            Walk(at, x, y, kHeadRight);
          } else {
            Walk(at + 1, x + 1, y, kHeadLeft);
          }
          visit(ring_);
        }
        ++x;
      }
    }
  }

 private:
  // Walks the ring that contains the edge leaving lattice point (x, y)
  // (index `start`) heading `first`, and leaves its corners in ring_ in
  // walking order, the top-most, left-most first.
  //
  // The scan meets a ring first at the left-most edge of its top row, so
  // the corner at that edge's left end is the ring's top-most, left-most
  // one, and the walk passes it once (a saddle there would join the ring to
  // pixels above that row). Heading right from that corner, the walk
  // reaches it last; heading left, towards it, the walk turns there first.
  void Walk(std::ptrdiff_t start, int x, int y, Heading first) {
    const std::ptrdiff_t step[4] = {-stride_, 1, stride_, -1};
    constexpr int kStepX[4] = {0, 1, 0, -1};
    constexpr int kStepY[4] = {-1, 0, 1, 0};
    uint8_t* codes = codes_.data();
    // Corners go from slot 1 on; slot 0 takes the last one when that is
    // the first of the ring.
    corners_.assign(1, Coord{});
    saddles_.assign(1, 0);
    std::ptrdiff_t at = start;
    Heading h = first;
    do {
      // Rightwards marks the edge that starts here, leftwards the one before.
      if (h & 1) codes[at - (h >> 1)] |= kEdgeWalked;
      at += step[h];
      x += kStepX[h];
      y += kStepY[h];
      const unsigned code = codes[at] & kNeighbourBits;
      const Heading next = kNextHeading[code][h];
      if (next != h) {
        corners_.push_back(MakeCoord(left_ + x, top_ + y));
        saddles_.push_back(IsSaddle(code) ? 1 : 0);
      }
      h = next;
    } while (!(at == start && h == first));
    const std::size_t count = corners_.size() - 1;
    std::size_t from = 1;
    if (first == kHeadRight) {
      from = 0;
      corners_[0] = corners_[count];
      saddles_[0] = saddles_[count];
    }
    ring_ = PixelEdgeRingView{PolygonView(corners_.data() + from, count), saddles_.data() + from};
  }

  int left_;
  int top_;
  int width_;
  int height_;
  std::ptrdiff_t stride_;
  std::vector<uint8_t> codes_;  // per lattice point, row by row
  // Reused from ring to ring: the corners as walked, and the ring in them
  // as handed on.
  Outline corners_;
  std::vector<uint8_t> saddles_;
  PixelEdgeRingView ring_{};
};

}  // namespace

void VisitBoundaryRings(const RegionMask& visible, const PixelEdgeRingVisitor& visit) {
  RingWalker(visible).VisitAll(visit);
}

std::vector<PixelEdgeRing> TraceBoundaryRings(const RegionMask& visible) {
  std::vector<PixelEdgeRing> rings;
  VisitBoundaryRings(visible, [&rings](const PixelEdgeRingView& ring) {
    const PolygonView corners = ring.corners;
    rings.push_back(PixelEdgeRing{Outline(corners.begin(), corners.end()),
                                  std::vector<bool>(ring.saddles, ring.saddles + corners.size())});
  });
  return rings;
}

}  // namespace quorvel
