// The coverage reading against a real anti-aliasing renderer: QPainter
// filling each polygon by the winding rule into a picture at scales 1, 1.25
// and 1.5. Wholly covered where one polygon alone gives full alpha, partly
// where one gives some, a seam where the polygons drawn one over another
// leave less than full alpha though their union, filled as one path, gives
// full alpha.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "region/Coverage.h"
#include "support/MaskDrawing.h"
#include "support/RandomMasks.h"

namespace quorvel {
namespace {

constexpr int kSize = 10;

QPolygonF AsQt(const Outline& polygon) {
  QPolygonF points;
  for (const Coord& p : polygon) points << QPointF(p.X, p.Y);
  return points;
}

// Alpha of each device pixel after filling `paths` one over another.
QImage Drawn(const std::vector<QPainterPath>& paths, int quarters) {
  const int side = (kSize * quarters + 3) / 4;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(quarters / 4.0, quarters / 4.0);
  for (const QPainterPath& path : paths) painter.fillPath(path, Qt::white);
  return image;
}

QPainterPath PathOf(const Outline& polygon) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addPolygon(AsQt(polygon));
  path.closeSubpath();
  return path;
}

CoveredPixels QtCoverage(const std::vector<Outline>& polygons, int quarters) {
  const int side = (kSize * quarters + 3) / 4;
  CoveredPixels expected{test::BlankMask(0, 0, side, side), test::BlankMask(0, 0, side, side),
                         test::BlankMask(0, 0, side, side)};
  std::vector<QPainterPath> paths;
  QPainterPath united;
  united.setFillRule(Qt::WindingFill);
  for (const Outline& polygon : polygons) {
    paths.push_back(PathOf(polygon));
    united = united.united(paths.back());
    const QImage alone = Drawn({paths.back()}, quarters);
    for (int v = 0; v < side; ++v) {
      for (int u = 0; u < side; ++u) {
        const int alpha = qAlpha(alone.pixel(u, v));
        if (alpha == 255) test::SetPixel(expected.wholly, u, v, true);
        if (alpha > 0) test::SetPixel(expected.partly, u, v, true);
      }
    }
  }
  const QImage overEachOther = Drawn(paths, quarters);
  const QImage asOne = Drawn({united}, quarters);
  for (int v = 0; v < side; ++v) {
    for (int u = 0; u < side; ++u) {
      if (expected.wholly.At(u, v)) test::SetPixel(expected.partly, u, v, false);
      const bool seam = qAlpha(overEachOther.pixel(u, v)) < 255 && qAlpha(asOne.pixel(u, v)) == 255;
      test::SetPixel(expected.seams, u, v, seam);
    }
  }
  return expected;
}

struct CoverageCase {
  const char* name;
  std::vector<Outline> polygons;
  bool slanted;     // partly covered pixels at scale 1 too
  bool sharedEdge;  // seams at 1.25 and 1.5, at 1 too where it is slanted
};

long Count(const RegionMask& mask) {
  long count = 0;
  for (const uint8_t flag : mask.inside) count += flag;
  return count;
}

void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }

class CoverageAgainstQt : public testing::TestWithParam<CoverageCase> {};

TEST_P(CoverageAgainstQt, SamePixelsWhollyPartlyAndSeams) {
  for (const int quarters : {4, 5, 6}) {
    const CoveredPixels ours = ReadCoverage(GetParam().polygons, kSize, kSize, quarters);
    const CoveredPixels qt = QtCoverage(GetParam().polygons, quarters);
    EXPECT_EQ(test::MaskToAscii(ours.wholly), test::MaskToAscii(qt.wholly)) << "wholly at " << quarters << "/4";
    EXPECT_EQ(test::MaskToAscii(ours.partly), test::MaskToAscii(qt.partly)) << "partly at " << quarters << "/4";
    EXPECT_EQ(test::MaskToAscii(ours.seams), test::MaskToAscii(qt.seams)) << "seams at " << quarters << "/4";
    EXPECT_GT(Count(ours.wholly), 0);
    EXPECT_EQ(Count(ours.partly) > 0, GetParam().slanted || quarters != 4) << quarters << "/4";
    EXPECT_EQ(Count(ours.seams) > 0, GetParam().sharedEdge && (GetParam().slanted || quarters != 4))
        << quarters << "/4";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CoverageAgainstQt,
    testing::Values(
        CoverageCase{"SlantedTriangle", {{{1, 1}, {9, 1}, {1, 7}}}, true, false},
        CoverageCase{"Rectangles", {{{1, 1}, {4, 1}, {4, 5}, {1, 5}}, {{6, 2}, {9, 2}, {9, 9}, {6, 9}}}, false, false},
        CoverageCase{"RectanglesSharingAnEdge",
                     {{{1, 1}, {3, 1}, {3, 5}, {1, 5}}, {{3, 1}, {9, 1}, {9, 5}, {3, 5}}},
                     false,
                     true},
        CoverageCase{"TrianglesSharingASlantedEdge", {{{1, 1}, {8, 1}, {1, 8}}, {{8, 1}, {8, 8}, {1, 8}}}, true, true},
        // A ring whose hole is joined in by a cut of zero width up x = 4:
        // the cut shows nowhere.
        CoverageCase{"RingWithACut",
                     {{{1, 1}, {4, 1}, {4, 3}, {4, 6}, {6, 6}, {6, 3}, {4, 3}, {4, 1}, {8, 1}, {8, 8}, {1, 8}}},
                     false,
                     false}),
    [](const testing::TestParamInfo<CoverageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
