#include "tracer/JoinedOutlines.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tracer/BoundaryRings.h"
#include "tracer/RingSimplifier.h"

namespace quorvel {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

uint32_t Key(Coord p) { return (uint32_t{static_cast<uint16_t>(p.X)} << 16) | static_cast<uint16_t>(p.Y); }

// A ring starts at its top-left corner and runs clockwise on screen round a
// shape (first step to the right) or counter-clockwise round a hole (first
// step down).
bool IsHole(const PixelEdgeRing& ring) { return ring.corners[1].X == ring.corners[0].X; }

// Where the cut from a hole's top-left corner `h` meets another outline:
// `h` itself when the hidden pixel above-left of it belongs to another
// outline, else the first lattice point straight above whose four pixels
// are not all visible. Every lattice point passed on the way has four
// visible pixels round it, so no outline touches the cut between its ends.
Coord CutEnd(const RegionMask& visible, Coord h) {
  if (!visible.At(h.X - 1, h.Y - 1)) return h;
  int y = h.Y - 1;
  while (visible.At(h.X - 1, y - 1) && visible.At(h.X, y - 1)) --y;
  return MakeCoord(h.X, y);
}

// The lattice points where cuts end, as one bit each over the mask's
// lattice, so that walking the rings' edges asks the hash only where a cut
// ends.
class CutEnds {
 public:
  explicit CutEnds(const RegionMask& mask)
      : left_(mask.left), top_(mask.top), stride_(static_cast<std::size_t>(mask.width) + 1),
        bits_((stride_ * (static_cast<std::size_t>(mask.height) + 1) + 63) / 64, 0) {}

  void Add(Coord p, std::size_t hole) {
    const std::size_t i = Index(p);
    bits_[i / 64] |= uint64_t{1} << (i % 64);
    holes_.emplace(Key(p), hole);
  }

  // The hole whose cut ends at `p`, or kNone.
  std::size_t HoleAt(Coord p) const {
    const std::size_t i = Index(p);
    if ((bits_[i / 64] >> (i % 64) & 1) == 0) return kNone;
    return holes_.find(Key(p))->second;
  }

 private:
  std::size_t Index(Coord p) const {
    return static_cast<std::size_t>(p.Y - top_) * stride_ + static_cast<std::size_t>(p.X - left_);
  }

  int left_;
  int top_;
  std::size_t stride_;
  std::vector<uint64_t> bits_;
  std::unordered_map<uint32_t, std::size_t> holes_;
};

// A ring with the cut ends put on it: a cut end in the middle of a
// horizontal edge becomes a corner of its own, and every cut end is pinned
// so that simplifying keeps it. A cut end has both pixels below it visible
// and not both above it, so it lies on exactly one ring, at a corner or on a
// horizontal edge; only the hole that starts there is passed over. The
// buffers are kept from one ring to the next.
struct PinnedRing {
  Outline corners;
  std::vector<uint8_t> saddles;
  std::vector<std::size_t> pinned;

  void Pin(const PixelEdgeRing& ring, std::size_t self, const CutEnds& cutEnds) {
    corners.clear();
    saddles.clear();
    pinned.clear();
    const auto cutEndAt = [&](Coord p) {
      const std::size_t hole = cutEnds.HoleAt(p);
      return hole != kNone && hole != self;
    };
    const std::size_t n = ring.corners.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Coord corner = ring.corners[i];
      if (i != 0 && cutEndAt(corner)) pinned.push_back(corners.size());
      corners.push_back(corner);
      saddles.push_back(ring.saddles[i] ? 1 : 0);
      const Coord next = ring.corners[(i + 1) % n];
      if (next.Y != corner.Y) continue;
      const int step = next.X > corner.X ? 1 : -1;
      for (int x = corner.X + step; x != next.X; x += step) {
        const Coord p = MakeCoord(x, corner.Y);
        if (!cutEndAt(p)) continue;
        pinned.push_back(corners.size());
        corners.push_back(p);
        saddles.push_back(0);
      }
    }
  }
};

// Whether b lies on the line from a to c, between them.
bool Straight(Coord a, Coord b, Coord c) {
  const int64_t cross = int64_t{b.X - a.X} * (c.Y - b.Y) - int64_t{b.Y - a.Y} * (c.X - b.X);
  const int64_t dot = int64_t{b.X - a.X} * (c.X - b.X) + int64_t{b.Y - a.Y} * (c.Y - b.Y);
  return cross == 0 && dot > 0;
}

// Appends a vertex, dropping the one before it where the three lie on one
// line (a cut that continues an edge of the ring it leaves).
void Push(Outline& polygon, Coord p) {
  while (polygon.size() >= 2 && Straight(polygon[polygon.size() - 2], polygon.back(), p)) polygon.pop_back();
  polygon.push_back(p);
}

// The simplified rings and, for each ring, the hole joined at each vertex.
class Joiner {
 public:
  Joiner(const PolygonList& simplified, const std::vector<Coord>& cutEnds,
         const std::vector<std::vector<std::size_t>>& holeAtVertex)
      : simplified_(simplified), cutEnds_(cutEnds), holeAtVertex_(holeAtVertex) {}

  // The polygon of the shape whose outer ring is `outer`: its vertices with
  // each joined hole's loop after the vertex it hangs from, depth first.
  const Outline& Join(std::size_t outer) {
    polygon_.clear();
    stack_.push_back(Frame{outer, 0});
    while (!stack_.empty()) {
      const std::size_t ring = stack_.back().ring;
      const std::size_t index = stack_.back().index;
      const PolygonView vertices = simplified_[ring];
      if (index == vertices.size()) {
        stack_.pop_back();
        if (ring == outer) continue;
        // Back round to the hole's corner and up the cut.
        Push(polygon_, vertices[0]);
        if (cutEnds_[ring] != vertices[0]) Push(polygon_, cutEnds_[ring]);
        continue;
      }
      ++stack_.back().index;
      // A hole that touches its outline at its corner starts where it hangs.
      if (index != 0 || ring == outer || cutEnds_[ring] != vertices[0]) Push(polygon_, vertices[index]);
      const std::size_t hole = holeAtVertex_[ring].empty() ? kNone : holeAtVertex_[ring][index];
      if (hole != kNone) stack_.push_back(Frame{hole, 0});
    }
    // The ring's first corner closes it; it is a true corner of the shape.
    while (polygon_.size() >= 3 && Straight(polygon_[polygon_.size() - 2], polygon_.back(), polygon_[0])) {
      polygon_.pop_back();
    }
    return polygon_;
  }

 private:
  struct Frame {
    std::size_t ring;
    std::size_t index;  // the next vertex to write
  };

  const PolygonList& simplified_;
  const std::vector<Coord>& cutEnds_;
  const std::vector<std::vector<std::size_t>>& holeAtVertex_;
  std::vector<Frame> stack_;
  Outline polygon_;
};

}  // namespace

PolygonList TraceJoinedOutlines(const RegionMask& visible, OutlineEdges edges, const RowObserver& observe) {
  const std::vector<PixelEdgeRing> rings = TraceBoundaryRings(visible, observe);

  std::vector<Coord> cutEndOf(rings.size());
  CutEnds cutEnds(visible);
  for (std::size_t r = 0; r < rings.size(); ++r) {
    if (!IsHole(rings[r])) continue;
    cutEndOf[r] = CutEnd(visible, rings[r].corners[0]);
    cutEnds.Add(cutEndOf[r], r);
  }

  PolygonList simplified;
  RingSimplifier simplifier;
  PinnedRing pinned;
  std::vector<std::vector<std::size_t>> holeAtVertex(rings.size());
  // Joining takes about as long as the scan: the observer is told the
  // last row again each time the rings, in scan order, move down a row.
  const int lastRow = visible.top + visible.height - 1;
  int ringRow = visible.top - 1;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    if (observe && rings[r].corners[0].Y != ringRow) {
      ringRow = rings[r].corners[0].Y;
      observe(lastRow);
    }
    pinned.Pin(rings[r], r, cutEnds);
    const PolygonView ring =
        edges == OutlineEdges::Slanted
            ? simplifier.Simplify(PixelEdgeRingView{pinned.corners, pinned.saddles.data()}, pinned.pinned)
            : PolygonView(pinned.corners);
    simplified.Append(ring);
    if (pinned.pinned.empty()) continue;
    // Each cut end lies on its ring once, so its vertex is found by position.
    holeAtVertex[r].assign(ring.size(), kNone);
    for (std::size_t k = 1; k < ring.size(); ++k) {
      const std::size_t hole = cutEnds.HoleAt(ring[k]);
      if (hole != r) holeAtVertex[r][k] = hole;
    }
  }

  PolygonList polygons;
  Joiner joiner(simplified, cutEndOf, holeAtVertex);
  for (std::size_t r = 0; r < rings.size(); ++r) {
    if (!IsHole(rings[r])) polygons.Append(joiner.Join(r));
  }
  return polygons;
}

}  // namespace quorvel
