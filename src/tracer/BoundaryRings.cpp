#include "tracer/BoundaryRings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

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

// Whether a walk turns at a lattice point: kNextHeading differs from the
// heading on arrival. A table of its own, so that a straight step needs
// nothing from kNextHeading.
constexpr std::array<std::array<bool, 4>, 16> kTurns = [] {
  std::array<std::array<bool, 4>, 16> table{};
  for (unsigned code = 0; code < 16; ++code) {
    for (unsigned h = 0; h < 4; ++h) table[code][h] = kNextHeading[code][h] != h;
  }
  return table;
}();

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

// 1 in the lowest bit of each byte lane whose lattice point starts a ring:
// the pixels above and below its horizontal edge differ and the edge is not
// walked yet. `lanes` (at most eight) lattice points are read.
uint64_t StartLanes(const uint8_t* codes, int lanes) {
  uint64_t eight = 0;
  if (lanes == 8) {
    eight = LoadEight(codes);
  } else {
    std::memcpy(&eight, codes, static_cast<std::size_t>(lanes));
  }
  return ((eight >> 1) ^ (eight >> 3)) & ~(eight >> 4) & kLowBits;
}

// Walks the rings of one mask. Every lattice point, (0, 0) to (width,
// height), gets one byte: the code of the four pixels around it, and the
// mark kEdgeWalked. The walk then reads one byte a step, and the scan for
// new rings reads the same bytes along each row.
//
// The bytes of a row are built when the scan or a walk first reaches it, a
// few rows at a time: a walk down a ring then reads rows built moments
// before, still in the cache, rather than rows built at the start of a
// pass over the whole picture.
class RingWalker {
 public:
  RingWalker(int left, int top, int width, int height, const MaskRowReader& readRow)
      : left_(left),
        top_(top),
        width_(width),
        height_(height),
        stride_(static_cast<std::ptrdiff_t>(width) + 1),
        readRow_(readRow),
        hidden_(static_cast<std::size_t>(width_), 0),
        rowBuffers_{hidden_, hidden_},
        // Left unset: every row is built before it is read.
        codes_(new uint8_t[static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height + 1)]) {}

  // Every horizontal boundary edge not yet walked starts a ring; rows are
  // scanned top to bottom, each left to right. Every ring has horizontal
  // edges, so the marks on them alone tell which rings are done.
  void VisitAll(const PixelEdgeRingVisitor& visit) {
    for (int y = 0; y <= height_; ++y) {
      BuildThrough(y);
      const uint8_t* codes = codes_.get() + y * stride_;
      // Eight lattice points at a time; a walk may mark edges further along
      // the row, so the starts are read again after each one.
      for (int x = 0; x < width_; x += 8) {
        const int lanes = std::min(8, width_ - x);
        for (uint64_t starts = StartLanes(codes + x, lanes); starts != 0;) {
          const int lane = __builtin_ctzll(starts) / 8;
          const int at = x + lane;
          // An outer ring first meets a row heading right, a hole heading left.
          if ((codes[at] & kBottomRight) != 0) {
            Walk(y * stride_ + at, at, y, kHeadRight);
          } else {
            Walk(y * stride_ + at + 1, at + 1, y, kHeadLeft);
          }
          visit(ring_);
          starts = StartLanes(codes + x, lanes) & (~uint64_t{0} << (8 * lane) << 8);
        }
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
    // The lattice point as one number, its row in the high half: one
    // addition a step moves both coordinates, and x never goes below 0.
    const int64_t kRow = int64_t{1} << 32;
    const std::ptrdiff_t step[4] = {-stride_, 1, stride_, -1};
    constexpr int64_t kMove[4] = {-kRow, 1, kRow, -1};
    // Rightwards marks the edge that starts here, leftwards the one before;
    // vertical steps mark nothing (an OR of 0), which spares a branch a step.
    constexpr uint8_t kMark[4] = {0, kEdgeWalked, 0, kEdgeWalked};
    constexpr std::ptrdiff_t kMarkOffset[4] = {0, 0, 0, -1};
    uint8_t* codes = codes_.get();
    // Corners go from slot 1 on; slot 0 takes the last one when that is
    // the first of the ring. The buffers only ever grow.
    Coord* corners = corners_.data();
    uint8_t* saddles = saddles_.data();
    std::size_t count = 1;
    int64_t point = y * kRow + x;
    std::ptrdiff_t at = start;
    Heading h = first;
    do {
      codes[at + kMarkOffset[h]] |= kMark[h];
      at += step[h];
      point += kMove[h];
      if (at >= built_) BuildThrough(static_cast<int>(point >> 32));
      const unsigned code = codes[at] & kNeighbourBits;
      // Only a turn changes the heading, so that along a straight run a
      // step waits on the prediction of this branch rather than on the
      // reads of the code and the table.
      if (kTurns[code][h]) {
        if (count == corners_.size()) {
          GrowRingBuffers();
          corners = corners_.data();
          saddles = saddles_.data();
        }
        corners[count] = MakeCoord(left_ + static_cast<int>(point & (kRow - 1)), top_ + static_cast<int>(point >> 32));
        saddles[count] = IsSaddle(code) ? 1 : 0;
        ++count;
        h = kNextHeading[code][h];
      }
    } while (!(at == start && h == first));
    --count;
    std::size_t from = 1;
    if (first == kHeadRight) {
      from = 0;
      corners[0] = corners[count];
      saddles[0] = saddles[count];
    }
    ring_ = PixelEdgeRingView{PolygonView(corners + from, count), saddles + from};
  }

  // Builds the rows up to y, and a few more, unless they are built.
  void BuildThrough(int y) {
    constexpr int kRowsAhead = 8;
    if (y < builtRows_) return;
    const int last = std::min(y + kRowsAhead, height_);
    for (int row = builtRows_; row <= last; ++row) BuildRow(row);
    builtRows_ = last + 1;
    built_ = builtRows_ * stride_;
  }

  // The codes of lattice row y from the pixel rows above and below it;
  // beyond the mask, rows of hidden pixels. Rows are built in order, so
  // each pixel row is read once, as the row below one lattice row and then
  // as the row above the next.
  void BuildRow(int y) {
    pixelsAbove_ = pixelsBelow_;
    pixelsBelow_ = y < height_ ? readRow_(y, rowBuffers_[y & 1].data()) : hidden_.data();
    const uint8_t* above = pixelsAbove_;
    const uint8_t* below = pixelsBelow_;
    uint8_t* codes = codes_.get() + y * stride_;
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

  void GrowRingBuffers() {
    corners_.resize(2 * corners_.size());
    saddles_.resize(corners_.size());
  }

  int left_;
  int top_;
  int width_;
  int height_;
  std::ptrdiff_t stride_;
  const MaskRowReader& readRow_;
  const std::vector<uint8_t> hidden_;  // a row of hidden pixels
  std::vector<uint8_t> rowBuffers_[2];  // for rows read into a buffer, odd and even
  const uint8_t* pixelsAbove_ = hidden_.data();
  const uint8_t* pixelsBelow_ = hidden_.data();  // the pixel row under the last lattice row built
  std::unique_ptr<uint8_t[]> codes_;   // per lattice point, row by row
  int builtRows_ = 0;                  // rows 0 .. builtRows_ - 1 are built
  std::ptrdiff_t built_ = 0;           // the first point of the first row not built
  // Reused from ring to ring: the corners as walked, and the ring in them
  // as handed on.
  Outline corners_ = Outline(256);
  std::vector<uint8_t> saddles_ = std::vector<uint8_t>(256);
  PixelEdgeRingView ring_{};
};

}  // namespace

void VisitBoundaryRings(int left, int top, int width, int height, const MaskRowReader& readRow,
                        const PixelEdgeRingVisitor& visit) {
  RingWalker(left, top, width, height, readRow).VisitAll(visit);
}

MaskRowReader RowsOf(const RegionMask& mask) {
  return [&mask](int y, uint8_t*) {
    return mask.inside.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width);
  };
}

MaskRowReader RowsOf(const VisibleRows& rows) {
  return [&rows](int y, uint8_t* buffer) {
    rows.Read(y, buffer);
    return static_cast<const uint8_t*>(buffer);
  };
}

MaskRowReader ObservedRows(MaskRowReader rows, int top, const RowObserver& observe) {
  if (!observe) return rows;
  return [rows = std::move(rows), top, &observe](int y, uint8_t* buffer) {
    observe(top + y);
    return rows(y, buffer);
  };
}

void VisitBoundaryRings(const RegionMask& visible, const PixelEdgeRingVisitor& visit) {
  VisitBoundaryRings(visible.left, visible.top, visible.width, visible.height, RowsOf(visible), visit);
}

std::vector<PixelEdgeRing> TraceBoundaryRings(const RegionMask& visible, const RowObserver& observe) {
  std::vector<PixelEdgeRing> rings;
  const MaskRowReader rows = ObservedRows(RowsOf(visible), visible.top, observe);
  VisitBoundaryRings(visible.left, visible.top, visible.width, visible.height, rows,
                     [&rings](const PixelEdgeRingView& ring) {
    const PolygonView corners = ring.corners;
    rings.push_back(PixelEdgeRing{Outline(corners.begin(), corners.end()),
                                  std::vector<bool>(ring.saddles, ring.saddles + corners.size())});
  });
  return rings;
}

}  // namespace quorvel
