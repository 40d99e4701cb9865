// The rasteriser behind check against Qt's own region code, built the way a
// Qt-based player builds a window's shape: QRegion(QPolygon(points)) for
// each polygon (odd-even inside it), united; and QRegion(polygon,
// Qt::WindingFill) for the nonzero rule. Random polygons that cross
// themselves, touch, run slanted, repeat collinear points or double back
// along a cut; then both exact styles on random masks and on the sample skin.

#include <QImage>
#include <QPolygon>
#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "region/Rasterise.h"
#include "region/RegionReadings.h"
#include "support/MaskDrawing.h"
#include "support/MaskTracing.h"
#include "support/RandomMasks.h"
#include "tracer/JoinedOutlines.h"

namespace quorvel {
namespace {

using test::AsOutlines;
using test::TraceVisibleRectangles;
using test::Uniform;

QPolygon ToQt(const Outline& polygon) {
  QPolygon points;
  for (const Coord& p : polygon) points << QPoint(p.X, p.Y);
  return points;
}

// The pixels of a Qt region over a window, as a mask.
RegionMask MaskOf(const QRegion& region, int left, int top, int width, int height) {
  RegionMask mask = test::BlankMask(left, top, width, height);
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) test::SetPixel(mask, x, y, region.contains(QPoint(x, y)));
  }
  return mask;
}

QRegion QtUnion(const std::vector<Outline>& polygons, Qt::FillRule rule) {
  QRegion region;
  for (const Outline& polygon : polygons) region = region.united(QRegion(ToQt(polygon), rule));
  return region;
}

RegionMask OwnFill(const Outline& polygon, FillRule rule, int left, int top, int width, int height) {
  RegionMask mask = test::BlankMask(left, top, width, height);
  AddPolygonPixels(polygon, rule, mask);
  return mask;
}

// --- Random polygons -----------------------------------------------------------

constexpr int kSpan = 24;  // polygons lie in [0, kSpan) each way; the window has a margin

Coord RandomPoint(std::mt19937& random) { return MakeCoord(Uniform(random, 0, kSpan - 1), Uniform(random, 0, kSpan - 1)); }

// Anything: slanted edges, self-crossings, repeated points.
Outline Scribble(std::mt19937& random) {
  Outline polygon;
  for (int i = Uniform(random, 3, 10); i > 0; --i) polygon.push_back(RandomPoint(random));
  return polygon;
}

// A walk of horizontal and vertical steps, with points left on straight
// runs and steps that double back.
Outline Staircase(std::mt19937& random) {
  Outline polygon{RandomPoint(random)};
  for (int i = Uniform(random, 3, 14); i > 0; --i) {
    Coord p = polygon.back();
    const int step = Uniform(random, -6, 6);
    if (i % 2 == 0) {
      p.X = static_cast<int16_t>(std::clamp(p.X + step, 0, kSpan - 1));
    } else {
      p.Y = static_cast<int16_t>(std::clamp(p.Y + step, 0, kSpan - 1));
    }
    polygon.push_back(p);
  }
  return polygon;
}

// A quadrilateral with a hole joined to it by a cut straight up from the
// hole's corner (or, slanted, to a random outer vertex).
Outline WithCut(std::mt19937& random) {
  const int x0 = Uniform(random, 0, 6);
  const int y0 = Uniform(random, 0, 6);
  const int x1 = Uniform(random, 16, kSpan - 1);
  const int y1 = Uniform(random, 16, kSpan - 1);
  const int hx0 = Uniform(random, x0 + 2, 10);
  const int hy0 = Uniform(random, y0 + 2, 10);
  const int hx1 = Uniform(random, 12, x1 - 2);
  const int hy1 = Uniform(random, 12, y1 - 2);
  const bool straight = Uniform(random, 0, 1) == 1;
  const Coord top = straight ? MakeCoord(hx0, y0) : MakeCoord(x0 + Uniform(random, 0, 3), y0);
  Outline polygon{MakeCoord(x0, y0), top, MakeCoord(hx0, hy0), MakeCoord(hx0, hy1), MakeCoord(hx1, hy1),
                  MakeCoord(hx1 - Uniform(random, 0, 3), hy0), MakeCoord(hx0, hy0), top,
                  MakeCoord(x1, y0 + Uniform(random, 0, 3)), MakeCoord(x1, y1), MakeCoord(x0, y1)};
  if (top == polygon[0]) polygon.erase(polygon.begin() + 1);
  return polygon;
}

using PolygonMaker = Outline (*)(std::mt19937&);

struct PolygonFamily {
  const char* name;
  uint32_t seed;
  PolygonMaker make;
};

void PrintTo(const PolygonFamily& f, std::ostream* os) { *os << f.name; }

class QtPolygonTest : public testing::TestWithParam<PolygonFamily> {};

std::string Describe(const std::vector<Outline>& polygons) {
  std::string text;
  for (const Outline& polygon : polygons) {
    for (const Coord& p : polygon) text += std::to_string(p.X) + "," + std::to_string(p.Y) + " ";
    text += "| ";
  }
  return text;
}

// Each polygon alone under both rules, then a few of them united (they
// overlap and touch, being drawn in the same small square).
TEST_P(QtPolygonTest, SamePixelsAsQtRegions) {
  std::mt19937 random(GetParam().seed);
  constexpr int kLeft = -2;
  constexpr int kSize = kSpan + 4;
  for (int i = 0; i < 300; ++i) {
    std::vector<Outline> polygons;
    for (int n = Uniform(random, 1, 3); n > 0; --n) polygons.push_back(GetParam().make(random));
    for (const Outline& polygon : polygons) {
      EXPECT_EQ(test::MaskToAscii(OwnFill(polygon, FillRule::Alternate, kLeft, kLeft, kSize, kSize)),
                test::MaskToAscii(MaskOf(QRegion(ToQt(polygon)), kLeft, kLeft, kSize, kSize)))
          << "odd-even: " << Describe({polygon});
      EXPECT_EQ(test::MaskToAscii(OwnFill(polygon, FillRule::Winding, kLeft, kLeft, kSize, kSize)),
                test::MaskToAscii(MaskOf(QRegion(ToQt(polygon), Qt::WindingFill), kLeft, kLeft, kSize, kSize)))
          << "winding: " << Describe({polygon});
    }
    EXPECT_EQ(test::MaskToAscii(ReadRegion(polygons, RegionReading::Union, kLeft, kLeft, kSize, kSize)),
              test::MaskToAscii(MaskOf(QtUnion(polygons, Qt::OddEvenFill), kLeft, kLeft, kSize, kSize)))
        << "union: " << Describe(polygons);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, QtPolygonTest,
                         testing::Values(PolygonFamily{"Scribbles", 301, Scribble},
                                         PolygonFamily{"Staircases", 302, Staircase},
                                         PolygonFamily{"ZeroWidthCuts", 303, WithCut}),
                         [](const testing::TestParamInfo<PolygonFamily>& info) { return std::string(info.param.name); });

// --- The exact styles --------------------------------------------------------------

// Both styles, united by Qt under either rule, give back the mask.
void ExpectQtGivesBack(const RegionMask& mask) {
  const auto expected = test::MaskToAscii(mask, mask.left - 1, mask.top - 1, mask.width + 2, mask.height + 2);
  const std::vector<std::pair<const char*, std::vector<Outline>>> styles = {
      {"rectangles", AsOutlines(TraceVisibleRectangles(mask))}, {"outlines", AsOutlines(TraceJoinedOutlines(mask, OutlineEdges::PixelEdges))},
      {"slanted outlines", AsOutlines(TraceJoinedOutlines(mask, OutlineEdges::Slanted))}};
  for (const auto& [style, polygons] : styles) {
    for (const Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill}) {
      const QRegion region = QtUnion(polygons, rule);
      EXPECT_EQ(test::MaskToAscii(MaskOf(region, mask.left - 1, mask.top - 1, mask.width + 2, mask.height + 2)),
                expected)
          << style << (rule == Qt::WindingFill ? " winding" : " odd-even");
    }
  }
}

TEST(QtRegionExactStyles, RandomMasks) {
  std::mt19937 random(404);
  for (int i = 0; i < 300; ++i) {
    RegionMask mask = test::RandomBlank(random, 20);
    switch (i % 3) {
      case 0: test::PaintNoise(mask, random, 0.3 + 0.6 * (i % 7) / 6.0); break;
      case 1: test::PaintRandomBlobs(mask, random); break;
      default: test::PaintNestedEllipses(mask, random);
    }
    ExpectQtGivesBack(mask);
    if (HasFailure()) {
      ADD_FAILURE() << "mask " << i << ":\n" << testing::PrintToString(test::MaskToAscii(mask));
      return;
    }
  }
}

// The sample skin as a player shows it: visible where the colour differs
// from the top-left pixel's.
TEST(QtRegionExactStyles, SampleSkin) {
  const QImage picture = QImage(QString(QUORVEL_SAMPLES "/skin.bmp")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(picture.isNull());
  RegionMask mask = test::BlankMask(0, 0, picture.width(), picture.height());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) test::SetPixel(mask, x, y, picture.pixel(x, y) != picture.pixel(0, 0));
  }
  ExpectQtGivesBack(mask);
}

}  // namespace
}  // namespace quorvel
