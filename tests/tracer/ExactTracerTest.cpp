/*
 * Checks the exact tracer against plain pixel masks. Tracing a surface directly must match tracing
 * the visible mask read from it, for several working areas and both colour modes. Masks from
 * seeded random families then go through ring, rectangle and joined-outline tracing. Each style
 * must read back to the mask under its readings, with no crossings, straight vertices or extra
 * shapes. The last two tests bound the vertex count on blobs, and check that a huge noise picture
 * is split into bands so that no polygon passes the region count limit.
 */
#include "tracer/ExactTracer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "grid/VisiblePixels.h"
#include "region/RegionComparison.h"
#include "region/RegionReadings.h"
#include "support/AsciiGrid.h"
#include "support/MaskDrawing.h"
#include "support/MaskTracing.h"
#include "support/RandomMasks.h"
#include "tracer/BoundaryRings.h"
#include "tracer/JoinedOutlines.h"

namespace quorvel {
namespace {

using test::AsOutlines;
using test::MaskToAscii;
using test::TraceExactOutlines;
using test::TraceVisibleRectangles;

// --- Tracing straight from the picture ------------------------------------

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kInk = 0x112233;

// Tracing straight from the picture, row by row, gives what tracing its
// whole visible mask gives, whatever part of the surface the area covers.
TEST(TraceFromPictureTest, SameOutlinesAsFromTheWholeMask) {
  constexpr int kWidth = 37;
  constexpr int kHeight = 23;
  std::mt19937 random(11);
  std::vector<uint32_t> pixels(kWidth * kHeight);
  // About one pixel in three is ink, since random() % 3 == 0 holds for a third of the outputs; the
  // fixed seed keeps the picture the same on every run.
  for (uint32_t& pixel : pixels) pixel = random() % 3 == 0 ? kInk : kWhite;
  SurfaceImage surface(pixels.data(), kWidth, kHeight, kWidth);
  surface.SetBackground(kWhite);
  // The areas are one built for a surface two pixels bigger each way, the surface's own bounds, an
  // inner block, one reaching past the right and bottom edges, and a single pixel.
  const WorkingArea areas[] = {AreaForSurface(kWidth + 2, kHeight + 2), WorkingArea{0, 0, kWidth - 1, kHeight - 1},
                               WorkingArea{5, 3, 20, 17}, WorkingArea{30, 20, 45, 30}, WorkingArea{9, 9, 9, 9}};
  for (const WorkingArea& area : areas) {
    // Each area holds bitmap pixels, each visible under one of the modes.
    std::size_t rings = 0;
    // Both modes use the same colour, so each area is traced once per mode and the ring counts are
    // added.
    for (const ColourMode mode : {ColourMode::Transparent, ColourMode::Solid}) {
      const ColourRule rule{mode, kInk};
      const PolygonList fromMask = TraceExactOutlines(ReadVisibleMask(surface, area, rule));
      rings += fromMask.size();
      // The streamed text names the area and mode, so a failure shows which of the ten cases
      // broke.
      EXPECT_EQ(TraceExactOutlines(surface, area, rule), fromMask)
          << "area " << area.AreaLeft << "," << area.AreaTop << " - " << area.AreaRight << "," << area.AreaBottom
          << " mode " << static_cast<int>(mode);
      // The mask is read again so that the three style checks below compare TraceExact with the
      // helper for the same mask.
      const RegionMask mask = ReadVisibleMask(surface, area, rule);
      EXPECT_EQ(TraceExact(surface, area, rule, ExactStyle::Rectangles), TraceVisibleRectangles(mask));
      EXPECT_EQ(TraceExact(surface, area, rule, ExactStyle::Outlines),
                TraceJoinedOutlines(mask, OutlineEdges::PixelEdges));
      EXPECT_EQ(TraceExact(surface, area, rule, ExactStyle::SlantedOutlines),
                TraceJoinedOutlines(mask, OutlineEdges::Slanted));
    }
    // The sum over both modes must be positive; otherwise an area that traced nothing would pass
    // every equality above.
    EXPECT_GT(rings, 0u);
  }
}

// --- Exactness on random masks -----------------------------------------------

int64_t TwiceSignedArea(const Outline& ring) {
  // Shoelace sum in 64 bits, so products of large coordinates cannot overflow. For
  // (0,0),(1,0),(1,1),(0,1) the terms are 0, 1, 1 and 0, giving 2, twice the unit area. With Y
  // growing downwards that order turns clockwise.
  int64_t sum = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Coord a = ring[i];
    const Coord b = ring[(i + 1) % ring.size()];
    sum += int64_t{a.X} * b.Y - int64_t{b.X} * a.Y;
  }
  return sum;  // positive for a clockwise ring on screen
}

// Components of the pixels equal to `visible`, joined through sides and,
// when `diagonal`, through corners; with `enclosedOnly`, those that touch
// the mask's edge (and so the hidden world around it) are not counted.
int CountComponents(const RegionMask& mask, bool visible, bool diagonal, bool enclosedOnly) {
  // The flood fill uses an explicit stack. A pixel is marked when it is pushed, so each pixel is
  // pushed at most once and large masks cannot overflow the call stack.
  std::vector<uint8_t> seen(mask.inside.size(), 0);
  auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) + x; };
  int count = 0;
  for (int y0 = 0; y0 < mask.height; ++y0) {
    for (int x0 = 0; x0 < mask.width; ++x0) {
      if (seen[index(x0, y0)] || (mask.inside[index(x0, y0)] != 0) != visible) continue;
      bool touchesEdge = false;
      std::vector<std::pair<int, int>> stack{{x0, y0}};
      seen[index(x0, y0)] = 1;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        // Any pixel of the component on the outer row or column marks the whole component as
        // touching the edge.
        touchesEdge |= x == 0 || y == 0 || x == mask.width - 1 || y == mask.height - 1;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            // Skips the pixel itself and, without `diagonal`, the four corner neighbours, giving
            // 4-connectivity instead of 8.
            if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0)) continue;
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= mask.width || ny >= mask.height) continue;
            if (seen[index(nx, ny)] || (mask.inside[index(nx, ny)] != 0) != visible) continue;
            seen[index(nx, ny)] = 1;
            stack.emplace_back(nx, ny);
          }
        }
      }
      // Counted only after the whole component is filled, because `touchesEdge` may be set by any
      // of its pixels.
      if (!enclosedOnly || !touchesEdge) ++count;
    }
  }
  return count;
}

struct Segment {
  Coord from;
  Coord to;
};

// Cross product of (a - o) and (b - o): zero when the three points are collinear, and otherwise
// its sign tells the side of line o-a that b is on. For o=(0,0), a=(1,0), b=(0,1) it is 1.
int64_t Turn(Coord o, Coord a, Coord b) {
  return int64_t{a.X - o.X} * (b.Y - o.Y) - int64_t{a.Y - o.Y} * (b.X - o.X);
}

// Whether the two segments cross at a point inside both; touching at a
// vertex does not count.
bool CrossProperly(const Segment& s, const Segment& t) {
  const int64_t a = Turn(s.from, s.to, t.from);
  const int64_t b = Turn(s.from, s.to, t.to);
  const int64_t c = Turn(t.from, t.to, s.from);
  const int64_t d = Turn(t.from, t.to, s.to);
  // Strict signs on both tests mean that a shared endpoint, an endpoint on the other segment, or
  // collinear overlap all give false. Consecutive segments of one ring therefore never count.
  return ((a > 0 && b < 0) || (a < 0 && b > 0)) && ((c > 0 && d < 0) || (c < 0 && d > 0));
}

// Counts crossing pairs among the rings' segments, comparing only segments
// that share a cell of a coarse grid.
int CountCrossings(const std::vector<Outline>& rings) {
  constexpr int kCell = 4;
  std::map<std::pair<int, int>, std::vector<Segment>> cells;
  // Floor division that also works for negatives: -1 maps to cell -1, -4 to -1 and -5 to -2. Plain
  // integer division would put -1 in cell 0 with 1.
  auto cellOf = [](int v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); };
  int crossings = 0;
  for (const Outline& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Segment segment{ring[i], ring[(i + 1) % ring.size()]};
      // Each segment goes into every cell its bounding box spans. A pair sharing several cells is
      // compared in each, so the total is only meaningful as zero or not zero.
      for (int cx = cellOf(std::min(segment.from.X, segment.to.X)); cx <= cellOf(std::max(segment.from.X, segment.to.X));
           ++cx) {
        for (int cy = cellOf(std::min(segment.from.Y, segment.to.Y));
             cy <= cellOf(std::max(segment.from.Y, segment.to.Y)); ++cy) {
          std::vector<Segment>& cell = cells[{cx, cy}];
          // Compared only with segments already in the cell, so each pair is tested once per cell
          // it shares.
          for (const Segment& other : cell) crossings += CrossProperly(segment, other);
          cell.push_back(segment);
        }
      }
    }
  }
  return crossings;
}

// Everything exact mode promises for one mask.
void ExpectExactRings(const RegionMask& mask) {
  std::vector<Outline> rings;
  // The views are copied into owned outlines, because the rasteriser and the later loops need
  // Outline values.
  for (const PolygonView ring : TraceExactOutlines(mask)) rings.emplace_back(ring.begin(), ring.end());
  // One pixel of margin all round: nothing may leak out of the mask.
  const auto expected = MaskToAscii(mask, mask.left - 1, mask.top - 1, mask.width + 2, mask.height + 2);
  // Both fill rules must give the mask, which holds only if holes are wound opposite to the shapes
  // around them.
  for (FillRule rule : {FillRule::Alternate, FillRule::Winding}) {
    const RegionMask region =
        RasterisePolygons(rings, rule, mask.left - 1, mask.top - 1, mask.width + 2, mask.height + 2);
    EXPECT_EQ(MaskToAscii(region), expected) << (rule == FillRule::Winding ? "winding" : "alternate");
  }

  const std::vector<PixelEdgeRing> pixelEdges = TraceBoundaryRings(mask);
  // The exact rings and the pixel-edge rings are paired by index below, so both tracers must list
  // the same rings in the same order.
  ASSERT_EQ(rings.size(), pixelEdges.size());
  int outer = 0;
  int holes = 0;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const Outline& ring = rings[r];
    ASSERT_GE(ring.size(), 4u) << "ring " << r;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Coord a = ring[i];
      const Coord b = ring[(i + 1) % ring.size()];
      const Coord c = ring[(i + 2) % ring.size()];
      // A zero cross product of consecutive edges would mean a vertex that is either straight or
      // turns back on itself.
      const int64_t cross = int64_t{b.X - a.X} * (c.Y - b.Y) - int64_t{b.Y - a.Y} * (c.X - b.X);
      EXPECT_NE(cross, 0) << "ring " << r << " is straight or doubles back at vertex " << (i + 1) % ring.size();
    }
    // The winding of the matching pixel-edge ring decides outer or hole, and the exact ring must
    // wind the same way.
    const int64_t area = TwiceSignedArea(pixelEdges[r].corners);
    EXPECT_EQ(TwiceSignedArea(ring) > 0, area > 0) << "ring " << r << " turned round";
    (area > 0 ? outer : holes) += 1;
  }
  // Visible parts are joined through corners while holes are joined only through sides. A diagonal
  // gap between two hidden pixels therefore splits holes but joins shapes.
  EXPECT_EQ(outer, CountComponents(mask, true, true, false)) << "one clockwise ring per visible component";
  EXPECT_EQ(CountCrossings(rings), 0) << "rings may touch but never cross";
  EXPECT_EQ(holes, CountComponents(mask, false, false, true)) << "one counter-clockwise ring per hole";
}

// Whether each reading gives back the mask (one pixel of margin all round),
// with polygons and mask scaled by `scale`.
void ExpectReadings(const std::vector<Outline>& polygons, const RegionMask& mask,
                    std::initializer_list<RegionReading> readings, const char* style, int scale = 1) {
  // Only the bounds of `margin` are used; its empty pixel list is never read.
  const RegionMask margin{mask.left - 1, mask.top - 1, mask.width + 2, mask.height + 2, {}};
  const RegionMask scaled = ScaleMask(mask, scale);
  // Bounds are multiplied too. For mask.left = 3 at scale 2, the expected picture starts at (3 -
  // 1) * 2 = 4.
  const auto expected = MaskToAscii(scaled, margin.left * scale, margin.top * scale, margin.width * scale,
                                    margin.height * scale);
  for (const RegionReading reading : readings) {
    const RegionMask region = ReadRegion(polygons, reading, margin.left * scale, margin.top * scale,
                                         margin.width * scale, margin.height * scale, scale);
    EXPECT_EQ(MaskToAscii(region), expected) << style << " under " << ReadingName(reading) << " at scale " << scale;
  }
}

// Rectangles: exact under every reading, each one four corners clockwise,
// each row's run maximal, and no rectangle that could have gone on down
// into an identical run below it.
void ExpectExactRectangles(const RegionMask& mask) {
  const std::vector<Outline> rectangles = AsOutlines(TraceVisibleRectangles(mask));
  // Bounding boxes are included here because every polygon is a rectangle, so its box is the
  // polygon itself.
  ExpectReadings(rectangles, mask,
                 {RegionReading::Union, RegionReading::BoundingBoxes, RegionReading::Alternate, RegionReading::Winding},
                 "rectangles");
  std::map<std::pair<int, int>, std::pair<int, int>> runEndingAbove;  // (left, bottom) -> (right, top)
  for (const Outline& r : rectangles) {
    ASSERT_EQ(r.size(), 4u);
    // r[0] is the top-left corner and r[2] the bottom-right, with right and bottom exclusive. The
    // check two lines down confirms this order.
    const int left = r[0].X;
    const int top = r[0].Y;
    const int right = r[2].X;
    const int bottom = r[2].Y;
    EXPECT_EQ(test::AsPoints(r), (test::Points{{left, top}, {right, top}, {right, bottom}, {left, bottom}}));
    EXPECT_TRUE(left < right && top < bottom);
    for (int y = top; y < bottom; ++y) {
      // The pixel just left of the run and the one at `right`, the first past it, must both be
      // hidden, or the run could have been wider.
      EXPECT_FALSE(mask.At(left - 1, y) || mask.At(right, y)) << "run not maximal at row " << y;
    }
    // Keyed by left edge and bottom edge, so a rectangle starting on that row at the same left can
    // find it.
    runEndingAbove[{left, bottom}] = {right, top};
  }
  for (const Outline& r : rectangles) {
    const auto above = runEndingAbove.find({r[0].X, r[0].Y});
    // A rectangle directly above with the same left and right covers the same columns and could
    // have been extended. For example, (2,0)-(5,3) followed by (2,3)-(5,6) fails.
    EXPECT_FALSE(above != runEndingAbove.end() && above->second.first == r[2].X)
        << "rectangle at (" << r[0].X << ", " << r[0].Y << ") repeats the run above it";
  }
}

// Outlines: exact under union, alternate and winding; one polygon per
// visible component; no crossings; no straight vertices; a hole costs at
// most four vertices more than the rings apart (see JoinedOutlines.h).
// Along pixel edges: only horizontal and vertical edges, and exact at
// double size too.
void ExpectExactJoinedOutlines(const RegionMask& mask, OutlineEdges edges) {
  const bool alongPixels = edges == OutlineEdges::PixelEdges;
  const char* style = alongPixels ? "outlines" : "slanted outlines";
  const std::vector<Outline> polygons = AsOutlines(TraceJoinedOutlines(mask, edges));
  for (const int scale : {1, 2}) {
    // Only pixel-edge polygons are read back at double size.
    if (scale == 2 && !alongPixels) continue;
    ExpectReadings(polygons, mask, {RegionReading::Union, RegionReading::Alternate, RegionReading::Winding}, style,
                   scale);
  }
  // Holes are joined into their shape's polygon, so the count is the number of 8-connected visible
  // components and not the number of rings.
  EXPECT_EQ(static_cast<int>(polygons.size()), CountComponents(mask, true, true, false)) << "one polygon per shape";
  EXPECT_EQ(CountCrossings(polygons), 0) << "polygons may touch but never cross";
  std::size_t joinedVertices = 0;
  for (const Outline& polygon : polygons) {
    joinedVertices += polygon.size();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Coord a = polygon[i];
      const Coord b = polygon[(i + 1) % polygon.size()];
      const Coord c = polygon[(i + 2) % polygon.size()];
      const int64_t cross = int64_t{b.X - a.X} * (c.Y - b.Y) - int64_t{b.Y - a.Y} * (c.X - b.X);
      const int64_t dot = int64_t{b.X - a.X} * (c.X - b.X) + int64_t{b.Y - a.Y} * (c.Y - b.Y);
      // A zero cross with positive dot means the path runs straight on. A zero cross with negative
      // dot, the path going back along itself, is not rejected here.
      EXPECT_FALSE(cross == 0 && dot > 0) << style << ": straight vertex " << (i + 1) % polygon.size();
      EXPECT_NE(a, b) << style << ": repeated vertex " << i;
      EXPECT_TRUE(!alongPixels || a.X == b.X || a.Y == b.Y) << "slanted edge after vertex " << i;
    }
  }
  std::size_t separateVertices = 0;
  // The baseline matches the style: pixel-edge rings for outlines along pixel edges, exact rings
  // for slanted ones.
  if (alongPixels) {
    for (const PixelEdgeRing& ring : TraceBoundaryRings(mask)) separateVertices += ring.corners.size();
  } else {
    for (const PolygonView ring : TraceExactOutlines(mask)) separateVertices += ring.size();
  }
  const std::size_t holes = static_cast<std::size_t>(CountComponents(mask, false, false, true));
  // Example: a shape of 10 ring vertices with one hole of 4 may use at most 10 + 4 + 4 = 18 joined
  // vertices.
  EXPECT_LE(joinedVertices, separateVertices + 4 * holes) << style;
}

using MaskMaker = RegionMask (*)(std::mt19937&);

// One named generator of random masks with its own seed, so each family's 500 masks are the same
// on every run.
struct MaskFamily {
  const char* name;
  uint32_t seed;
  MaskMaker make;
};

// gtest prints parameters with this, so failure messages show the family name instead of raw
// bytes.
void PrintTo(const MaskFamily& f, std::ostream* os) { *os << f.name; }

// A mask of 1 to 40 pixels each way, somewhere around the origin.
RegionMask RandomBlank(std::mt19937& random) { return test::RandomBlank(random, 40); }

// Fills a random blank mask with noise, where `density` is passed straight to the painter.
RegionMask Noise(std::mt19937& random, double density) {
  RegionMask mask = RandomBlank(random);
  test::PaintNoise(mask, random, density);
  return mask;
}

const MaskFamily kFamilies[] = {
    {"SinglePixels", 101, [](std::mt19937& random) { return Noise(random, 0.08); }},
    {"HalfNoise", 102, [](std::mt19937& random) { return Noise(random, 0.5); }},
    {"PinholeNoise", 103, [](std::mt19937& random) { return Noise(random, 0.9); }},
    {"Checkerboards",
     104,
     [](std::mt19937& random) {
       RegionMask mask = RandomBlank(random);
       const int phase = test::Uniform(random, 0, 1);
       for (int y = 0; y < mask.height; ++y) {
         // (x + y + phase) % 2 alternates along rows and columns, and `phase` picks which colour
         // lands on the mask's first pixel.
         for (int x = 0; x < mask.width; ++x) test::SetPixel(mask, mask.left + x, mask.top + y, (x + y + phase) % 2);
       }
       // A few flipped pixels break the pattern's symmetry.
       for (int i = test::Uniform(random, 0, 3); i > 0; --i) {
         test::SetPixel(mask, mask.left + test::Uniform(random, 0, mask.width - 1),
                        mask.top + test::Uniform(random, 0, mask.height - 1), test::Uniform(random, 0, 1));
       }
       return mask;
     }},
    {"OnePixelLines",
     105,
     [](std::mt19937& random) {
       RegionMask mask = RandomBlank(random);
       for (int i = test::Uniform(random, 1, 4); i > 0; --i) {
         // Ends may fall up to three pixels outside the mask, so lines are often cut by its edges.
         test::PaintLine(mask, mask.left + test::Uniform(random, -3, mask.width + 2),
                         mask.top + test::Uniform(random, -3, mask.height + 2),
                         mask.left + test::Uniform(random, -3, mask.width + 2),
                         mask.top + test::Uniform(random, -3, mask.height + 2));
       }
       return mask;
     }},
    {"Blobs",
     106,
     [](std::mt19937& random) {
       RegionMask mask = RandomBlank(random);
       test::PaintRandomBlobs(mask, random);
       return mask;
     }},
    {"HolesWithinHoles",
     107,
     [](std::mt19937& random) {
       RegionMask mask = RandomBlank(random);
       test::PaintNestedEllipses(mask, random);
       return mask;
     }},
    {"ShapesOnTheBorder",
     108,
     [](std::mt19937& random) {
       RegionMask mask = RandomBlank(random);
       const int right = mask.left + mask.width - 1;
       const int bottom = mask.top + mask.height - 1;
       for (int i = test::Uniform(random, 1, 4); i > 0; --i) {
         // Centres sit on the left or right column, so every ellipse is cut by the mask's edge.
         const int cx = test::Uniform(random, 0, 1) ? mask.left : right;
         const int cy = test::Uniform(random, mask.top, bottom);
         test::PaintEllipse(mask, cx, cy, test::Uniform(random, 1, 12), test::Uniform(random, 1, 12), true);
       }
       // Sometimes lights the bottom-right corner pixel, the last one a scan reaches.
       if (test::Uniform(random, 0, 1)) test::SetPixel(mask, right, bottom, true);
       return mask;
     }},
};

class ExactnessTest : public testing::TestWithParam<MaskFamily> {};

constexpr int kMasksPerFamily = 500;

TEST_P(ExactnessTest, EveryStyleGivesBackTheMaskUnderItsReadings) {
  std::mt19937 random(GetParam().seed);
  for (int i = 0; i < kMasksPerFamily; ++i) {
    const RegionMask mask = GetParam().make(random);
    ExpectExactRings(mask);
    ExpectExactRectangles(mask);
    ExpectExactJoinedOutlines(mask, OutlineEdges::PixelEdges);
    ExpectExactJoinedOutlines(mask, OutlineEdges::Slanted);
    // Stops at the first failing mask and prints it, so one bug does not repeat across hundreds of
    // masks.
    if (HasFailure()) {
      ADD_FAILURE() << "mask " << i << " at (" << mask.left << ", " << mask.top << "):\n"
                    << testing::PrintToString(MaskToAscii(mask));
      return;
    }
  }
}

// Test names come from the family names, for example Families/ExactnessTest.Blobs.
INSTANTIATE_TEST_SUITE_P(Families, ExactnessTest, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<MaskFamily>& info) { return std::string(info.param.name); });

// --- Few vertices ------------------------------------------------------------

TEST(ExactVertexCountTest, BlobsNeedAtMostSixtyPercentOfThePixelCorners) {
  // Fixed seed and twenty 256 x 256 masks, so the ratio is the same on every run.
  std::mt19937 random(4711);
  std::size_t vertices = 0;
  std::size_t corners = 0;
  for (int i = 0; i < 20; ++i) {
    RegionMask mask = test::BlankMask(0, 0, 256, 256);
    test::PaintBlobs(mask, random, 12, 10, 60);
    for (const PolygonView ring : TraceExactOutlines(mask)) vertices += ring.size();
    for (const PixelEdgeRing& ring : TraceBoundaryRings(mask)) corners += ring.corners.size();
  }
  // Summed over all masks before dividing, so large masks weigh more than small ones.
  const double ratio = static_cast<double>(vertices) / static_cast<double>(corners);
  // Rounded to whole percent: a ratio of 0.547 is recorded as 55.
  RecordProperty("vertex_ratio_percent", static_cast<int>(ratio * 100.0 + 0.5));
  EXPECT_LE(ratio, 0.60) << vertices << " vertices for " << corners << " pixel corners";
}

// --- 16-bit counts ----------------------------------------------------------------

// Noise of 4000 x 3000 pixels, 70 % visible: one shape of about two million
// pixel corners. Each outline style cuts it into bands of rows until no
// polygon passes the region file's count, and the region stays the same.
TEST(ExactCountLimitTest, NoPolygonPassesTheCountOnALargeNoisePicture) {
  constexpr int kWidth = 4000;
  constexpr int kHeight = 3000;
  std::mt19937 random(26);
  // 12 million pixels. The size is widened before multiplying so the product is computed as
  // std::size_t.
  std::vector<uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  // Three values in ten are white and the rest ink, and white is the transparent colour, so about
  // 70 % of pixels are visible.
  for (uint32_t& pixel : pixels) pixel = random() % 10 < 3 ? kWhite : kInk;
  SurfaceImage surface(pixels.data(), kWidth, kHeight, kWidth);
  surface.SetBackground(kWhite);
  const WorkingArea area = AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight());
  const ColourRule rule{ColourMode::Transparent, kWhite};
  const RegionMask visible = ReadVisibleMask(surface, area, rule);
  for (const ExactStyle style : {ExactStyle::Outlines, ExactStyle::SlantedOutlines}) {
    int bands = 0;
    // `bands` receives how many bands of rows the style was cut into.
    const PolygonList polygons = TraceExact(surface, area, rule, style, &bands);
    // More than one band shows that the split actually happened on this picture.
    EXPECT_GT(bands, 1);
    std::size_t most = 0;
    for (const PolygonView polygon : polygons) most = std::max(most, polygon.size());
    EXPECT_LE(most, kRegionCountLimit);
    for (const RegionReading reading : {RegionReading::Union, RegionReading::Winding}) {
      // The union of the banded polygons must still be exactly the visible mask, so bands must
      // neither overlap nor leave gaps.
      const RegionMask region = ReadRegion(polygons, reading, visible.left, visible.top, visible.width, visible.height);
      EXPECT_TRUE(region.inside == visible.inside) << ReadingName(reading);
    }
  }
}

}  // namespace
}  // namespace quorvel
