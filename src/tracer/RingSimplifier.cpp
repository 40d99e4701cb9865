#include "tracer/RingSimplifier.h"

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
};

// Follows a run of the ring from the corner `start` and keeps the slopes
// that a segment from `start` may take to stand for the run so far.
//
// Slopes are measured as horizontal movement per row, sigma = dx / |dy|, so
// that a segment from P meets a row d rows away from P at P.X + d * sigma,
// upwards and downwards alike. A run edge at x that meets that row asks for
// (x - P.X - 1) / d < sigma <= (x - P.X) / d. Along one vertical edge these
// bounds are monotonic in d, so its two end rows bound all of its rows.
class SegmentScan {
 public:
  SegmentScan(const Outline& ring, std::size_t start) : ring_(ring), start_(start), end_(start) {}

  // The index of the run's last corner, counted on from `start` (the ring's
  // size stands for its first corner again).
  std::size_t End() const { return end_; }

  // Takes the next edge into the run. False when the run turns back
  // vertically or no segment from `start` can stand for it any longer.
  bool Extend() {
    const Coord from = At(end_);
    const Coord to = At(end_ + 1);
    ++end_;
    if (from.Y == to.Y) return true;
    const int heading = to.Y > from.Y ? 1 : -1;
    if (heading_ != 0 && heading != heading_) return false;
    heading_ = heading;
    // Rows met by the edge: [from.Y, to.Y) downwards, [to.Y, from.Y) upwards.
    const Coord p = At(start_);
    const int64_t nearRow = heading > 0 ? from.Y - p.Y : p.Y - from.Y + 1;
    const int64_t farRow = heading > 0 ? to.Y - 1 - p.Y : p.Y - to.Y;
    return AddRows(from.X - p.X, nearRow, farRow);
  }

  // Whether the segment from `start` to End() stands for the run.
  bool EndFits() const {
    if (!feasible_) return false;
    if (heading_ == 0) return end_ == start_ + 1;  // a single horizontal edge
    const Coord p = At(start_);
    const Coord q = At(end_);
    const Fraction sigma{q.X - p.X, q.Y > p.Y ? q.Y - p.Y : p.Y - q.Y};
    return (!hasLow_ || low_ < sigma) && (!hasHigh_ || !(high_ < sigma));
  }

 private:
  Coord At(std::size_t i) const { return ring_[i % ring_.size()]; }

  // Rows d = nearRow .. farRow away from the start, met at offset `offset`.
  bool AddRows(int64_t offset, int64_t nearRow, int64_t farRow) {
    if (nearRow == 0) {
      // The start's own row: the segment meets it at the start itself.
      if (offset != 0) feasible_ = false;
      nearRow = 1;
    }
    if (nearRow <= farRow) {
      for (int64_t d : {nearRow, farRow}) {
        Tighten(Fraction{offset - 1, d}, Fraction{offset, d});
      }
    }
    return feasible_;
  }

  void Tighten(Fraction low, Fraction high) {
    if (!hasLow_ || low_ < low) low_ = low;
    if (!hasHigh_ || high < high_) high_ = high;
    hasLow_ = hasHigh_ = true;
    if (!(low_ < high_)) feasible_ = false;
  }

  const Outline& ring_;
  std::size_t start_;
  std::size_t end_;
  int heading_ = 0;  // +1 the run goes down, -1 up, 0 no vertical edge yet
  bool feasible_ = true;
  bool hasLow_ = false;  // low_ is an exclusive bound
  bool hasHigh_ = false;  // high_ is an inclusive bound
  Fraction low_{0, 1};
  Fraction high_{0, 1};
};

bool SegmentFits(const Outline& ring, std::size_t from, std::size_t to) {
  SegmentScan scan(ring, from);
  while (scan.End() < to) {
    if (!scan.Extend()) return false;
  }
  return scan.EndFits();
}

// Kept corners as indices into the ring, the first one 0.
std::vector<std::size_t> GreedySegments(const Outline& ring) {
  std::vector<std::size_t> kept;
  std::size_t i = 0;
  while (i < ring.size()) {
    kept.push_back(i);
    SegmentScan scan(ring, i);
    std::size_t best = i + 1;
    while (scan.End() < ring.size() && scan.End() < best + kLookAhead && scan.Extend()) {
      if (scan.EndFits()) best = scan.End();
    }
    i = best;
  }
  return kept;
}

// Whether b lies on the line from a to c, between them.
bool Straight(Coord a, Coord b, Coord c) {
  const int64_t cross = int64_t{b.X - a.X} * (c.Y - b.Y) - int64_t{b.Y - a.Y} * (c.X - b.X);
  const int64_t dot = int64_t{b.X - a.X} * (c.X - b.X) + int64_t{b.Y - a.Y} * (c.Y - b.Y);
  return cross == 0 && dot > 0;
}

// Joins segments that the look-ahead bound split on one straight line: the
// joined segment meets the same rows at the same crossings.
void JoinStraightRuns(const Outline& ring, std::vector<std::size_t>& kept) {
  std::vector<std::size_t> joined;
  for (std::size_t i = 0; i <= kept.size(); ++i) {
    const std::size_t next = i < kept.size() ? kept[i] : ring.size();
    while (joined.size() >= 2 &&
           Straight(ring[joined[joined.size() - 2]], ring[joined.back()], ring[next % ring.size()])) {
      joined.pop_back();
    }
    if (i < kept.size()) joined.push_back(next);
  }
  kept = std::move(joined);
}

bool AnyStraight(const Outline& ring, const std::vector<std::size_t>& kept) {
  const std::size_t n = kept.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Straight(ring[kept[i]], ring[kept[(i + 1) % n]], ring[kept[(i + 2) % n]])) return true;
  }
  return false;
}

// A triangle gains back one corner of a run next to an end of one of its
// segments, where both halves still fit; failing that, the ring stays as
// it was.
std::vector<std::size_t> AtLeastFour(const Outline& ring, const std::vector<std::size_t>& kept) {
  for (std::size_t s = 0; s < kept.size(); ++s) {
    const std::size_t from = kept[s];
    const std::size_t to = s + 1 < kept.size() ? kept[s + 1] : ring.size();
    if (to - from < 2) continue;
    for (std::size_t split : {to - 1, from + 1}) {
      if (!SegmentFits(ring, from, split) || !SegmentFits(ring, split, to)) continue;
      std::vector<std::size_t> four = kept;
      four.insert(four.begin() + static_cast<std::ptrdiff_t>(s + 1), split);
      if (!AnyStraight(ring, four)) return four;
    }
  }
  std::vector<std::size_t> all(ring.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  return all;
}

}  // namespace

Outline SimplifyRing(const Outline& corners) {
  std::vector<std::size_t> kept = GreedySegments(corners);
  JoinStraightRuns(corners, kept);
  if (kept.size() < 4) kept = AtLeastFour(corners, kept);
  Outline result;
  result.reserve(kept.size());
  for (std::size_t i : kept) result.push_back(corners[i]);
  return result;
}

}  // namespace quorvel
