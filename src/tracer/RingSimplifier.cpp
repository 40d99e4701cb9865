#include "tracer/RingSimplifier.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvel {
namespace {

// How many corners past the last one that fitted a segment is looked at
// before the segment is settled. Past a run that a segment can stand for,
// the slopes left open shrink to nothing within a few steps on real
// outlines; the bound only keeps long, nearly straight runs from being
// scanned again from every kept corner.
constexpr std::size_t kLookAhead = 64;

// A rational number with a positive denominator.
struct Fraction {
  int64_t num;
  int64_t den;

  friend bool operator<(Fraction a, Fraction b) { return a.num * b.den < b.num * a.den; }
  friend bool operator==(Fraction a, Fraction b) { return a.num * b.den == b.num * a.den; }
};

// The slopes still open to a segment: an interval whose upper end is always
// closed (every upper bound is inclusive) and whose lower end may be open.
// An end that no row or saddle has bounded yet stands as a slope beyond any
// that a ring can ask for: offsets and rows are 16-bit differences.
class SlopeRange {
 public:
  void AtLeast(Fraction value, bool inclusive) {
    if (low_ < value) {
      low_ = value;
      lowInclusive_ = inclusive;
    } else if (!inclusive && value == low_) {
      lowInclusive_ = false;
    }
  }

  void AtMost(Fraction value) {
    if (value < high_) high_ = value;
  }

  bool Contains(Fraction value) const {
    return !(high_ < value) && (low_ < value || (lowInclusive_ && value == low_));
  }

  bool Empty() const { return lowInclusive_ ? high_ < low_ : !(low_ < high_); }

 private:
  static constexpr int64_t kUnbounded = int64_t{1} << 20;

  Fraction low_{-kUnbounded, 1};
  Fraction high_{kUnbounded, 1};
  bool lowInclusive_ = false;
};

// Follows a run of the ring from the corner `start` and keeps the slopes
// that a segment from `start` may take to stand for the run so far.
//
// Slopes are measured as horizontal movement per row, sigma = dx / |dy|, so
// that a segment from P meets a row d rows away from P at P.X + d * sigma,
// upwards and downwards alike. A run edge at x that meets that row asks for
// (x - P.X - 1) / d < sigma <= (x - P.X) / d. Along one vertical edge these
// bounds are monotonic in d, so its two end rows bound all of its rows.
//
// Between two rows a segment may pass through the pixels beside the run,
// whose state the run itself fixes, except at a saddle: there the pixel
// diagonally across the turn belongs to another part of the outline, so the
// segment must pass the saddle on the inside of the turn, or through it.
class SegmentScan {
 public:
  SegmentScan(const PixelEdgeRingView& ring, std::size_t start)
      : corners_(ring.corners.begin()),
        saddles_(ring.saddles),
        size_(ring.corners.size()),
        start_(start),
        end_(start),
        origin_(corners_[start]),
        last_(origin_) {}

  // The index of the run's last corner, counted on from `start` (the ring's
  // size stands for its first corner again).
  std::size_t End() const { return end_; }

  // Takes the next edge into the run. False when the run turns back
  // vertically or no segment from `start` can stand for it any longer.
  bool Extend() {
    const Coord from = last_;
    const Coord to = At(end_ + 1);
    if (end_ != start_ && saddles_[Wrap(end_)] != 0) KeepSaddleInside(At(end_ - 1), from, to);
    ++end_;
    last_ = to;
    if (from.Y != to.Y) {
      const int heading = to.Y > from.Y ? 1 : -1;
      if (heading_ != 0 && heading != heading_) return false;
      heading_ = heading;
      // Rows met by the edge: [from.Y, to.Y) downwards, [to.Y, from.Y) upwards.
      const int64_t nearRow = heading > 0 ? from.Y - origin_.Y : origin_.Y - from.Y + 1;
      const int64_t farRow = heading > 0 ? to.Y - 1 - origin_.Y : origin_.Y - to.Y;
      AddRows(from.X - origin_.X, nearRow, farRow);
    }
    return feasible_ && !slopes_.Empty();
  }

  // Whether the segment from `start` to End() stands for the run.
  bool EndFits() const {
    if (!feasible_ || slopes_.Empty()) return false;
    if (heading_ == 0) return end_ == start_ + 1;  // a single horizontal edge
    const int dy = last_.Y - origin_.Y;
    return slopes_.Contains(Fraction{last_.X - origin_.X, dy > 0 ? dy : -dy});
  }

 private:
  // Runs start inside the ring and end at the latest back at its first
  // corner, so an index is never more than one round on.
  std::size_t Wrap(std::size_t i) const { return i < size_ ? i : i - size_; }
  Coord At(std::size_t i) const { return corners_[Wrap(i)]; }

  // Rows d = nearRow .. farRow away from the start, met at offset `offset`.
  void AddRows(int64_t offset, int64_t nearRow, int64_t farRow) {
    if (nearRow == 0) {
      // The start's own row: the segment meets it at the start itself.
      if (offset != 0) feasible_ = false;
      nearRow = 1;
    }
    if (nearRow > farRow) return;
    // Of the two end rows, only the tighter bound on each side counts: a
    // non-negative numerator shrinks with d, a negative one grows.
    slopes_.AtLeast(Fraction{offset - 1, offset - 1 >= 0 ? nearRow : farRow}, false);
    slopes_.AtMost(Fraction{offset, offset >= 0 ? farRow : nearRow});
  }

  // The saddle k, reached from `before` and left towards `after`: the inside
  // of the turn lies towards `before` or `after`, whichever is level with k.
  void KeepSaddleInside(Coord before, Coord k, Coord after) {
    const int towardsInside = before.Y == k.Y ? Sign(before.X - k.X) : Sign(after.X - k.X);
    const int64_t d = k.Y > origin_.Y ? k.Y - origin_.Y : origin_.Y - k.Y;
    const int64_t offset = k.X - origin_.X;
    if (d == 0) {
      // On the start's row the segment passes at the start itself.
      if (towardsInside * -offset < 0) feasible_ = false;
    } else if (towardsInside > 0) {
      slopes_.AtLeast(Fraction{offset, d}, true);
    } else {
      slopes_.AtMost(Fraction{offset, d});
    }
  }

  static int Sign(int v) { return (v > 0) - (v < 0); }

  const Coord* corners_;
  const uint8_t* saddles_;
  std::size_t size_;
  std::size_t start_;
  std::size_t end_;
  Coord origin_;  // the start's corner
  Coord last_;    // the run's last corner
  int heading_ = 0;  // +1 the run goes down, -1 up, 0 no vertical edge yet
  bool feasible_ = true;
  SlopeRange slopes_;
};

bool SegmentFits(const PixelEdgeRingView& ring, std::size_t from, std::size_t to) {
  SegmentScan scan(ring, from);
  while (scan.End() < to) {
    if (!scan.Extend()) return false;
  }
  return scan.EndFits();
}

// Kept corners as indices into the ring, the first one 0. No segment runs
// past a pinned corner, so every pinned corner is kept.
void GreedySegments(const PixelEdgeRingView& ring, const std::vector<std::size_t>& pinned,
                    std::vector<std::size_t>& kept) {
  kept.clear();
  std::size_t i = 0;
  const std::size_t n = ring.corners.size();
  auto nextPin = pinned.begin();
  while (i < n) {
    kept.push_back(i);
    while (nextPin != pinned.end() && *nextPin <= i) ++nextPin;
    const std::size_t limit = nextPin != pinned.end() ? *nextPin : n;
    SegmentScan scan(ring, i);
    std::size_t best = i + 1;
    while (scan.End() < limit && scan.End() < best + kLookAhead && scan.Extend()) {
      if (scan.EndFits()) best = scan.End();
    }
    i = best;
  }
}

// Whether b lies on the line from a to c, between them.
bool Straight(Coord a, Coord b, Coord c) {
  const int64_t cross = int64_t{b.X - a.X} * (c.Y - b.Y) - int64_t{b.Y - a.Y} * (c.X - b.X);
  const int64_t dot = int64_t{b.X - a.X} * (c.X - b.X) + int64_t{b.Y - a.Y} * (c.Y - b.Y);
  return cross == 0 && dot > 0;
}

// Joins segments that the look-ahead bound split on one straight line: the
// joined segment meets the same rows at the same crossings. Pinned corners
// stay. `joined` is working space.
void JoinStraightRuns(PolygonView ring, const std::vector<std::size_t>& pinned, std::vector<std::size_t>& kept,
                      std::vector<std::size_t>& joined) {
  joined.clear();
  for (std::size_t i = 0; i <= kept.size(); ++i) {
    // The ring's first corner closes it; no division to wrap round.
    const std::size_t next = i < kept.size() ? kept[i] : 0;
    while (joined.size() >= 2 && Straight(ring[joined[joined.size() - 2]], ring[joined.back()], ring[next]) &&
           !std::binary_search(pinned.begin(), pinned.end(), joined.back())) {
      joined.pop_back();
    }
    if (i < kept.size()) joined.push_back(next);
  }
  kept.swap(joined);
}

bool AnyStraight(PolygonView ring, const std::vector<std::size_t>& kept) {
  const std::size_t n = kept.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Straight(ring[kept[i]], ring[kept[(i + 1) % n]], ring[kept[(i + 2) % n]])) return true;
  }
  return false;
}

// A triangle gains back one corner of a run next to an end of one of its
// segments, where both halves still fit; failing that, the ring stays as
// it was.
std::vector<std::size_t> AtLeastFour(const PixelEdgeRingView& ring, const std::vector<std::size_t>& kept) {
  for (std::size_t s = 0; s < kept.size(); ++s) {
    const std::size_t from = kept[s];
    const std::size_t to = s + 1 < kept.size() ? kept[s + 1] : ring.corners.size();
    if (to - from < 2) continue;
    for (std::size_t split : {to - 1, from + 1}) {
      if (!SegmentFits(ring, from, split) || !SegmentFits(ring, split, to)) continue;
      std::vector<std::size_t> four = kept;
      four.insert(four.begin() + static_cast<std::ptrdiff_t>(s + 1), split);
      if (!AnyStraight(ring.corners, four)) return four;
    }
  }
  std::vector<std::size_t> all(ring.corners.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  return all;
}

}  // namespace

PolygonView RingSimplifier::Simplify(const PixelEdgeRingView& ring) { return Simplify(ring, {}); }

PolygonView RingSimplifier::Simplify(const PixelEdgeRingView& ring, const std::vector<std::size_t>& pinned) {
  // A rectangle has no fewer corners to give (single pixels, most rings of noise).
  if (ring.corners.size() <= 4) return ring.corners;
  GreedySegments(ring, pinned, kept_);
  JoinStraightRuns(ring.corners, pinned, kept_, joined_);
  if (kept_.size() < 4) kept_ = AtLeastFour(ring, kept_);
  result_.clear();
  for (std::size_t i : kept_) result_.push_back(ring.corners[i]);
  return result_;
}

}  // namespace quorvel
