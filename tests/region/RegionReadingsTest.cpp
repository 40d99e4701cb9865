// The readings players give a section: each polygon alone united, and
// bounding boxes united, against the fill rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "region/RegionComparison.h"
#include "region/RegionReadings.h"
#include "support/MaskDrawing.h"

namespace quorvel {
namespace {

using test::MaskToAscii;

const Outline kSquare6{{0, 0}, {6, 0}, {6, 6}, {0, 6}};
const Outline kHoleCcw{{2, 2}, {2, 4}, {4, 4}, {4, 2}};
// An L: the square without its top-right quarter.
const Outline kEll{{0, 0}, {3, 0}, {3, 3}, {6, 3}, {6, 6}, {0, 6}};

std::vector<std::string> Read(const std::vector<Outline>& polygons, RegionReading reading) {
  return MaskToAscii(ReadRegion(polygons, reading, 0, 0, 7, 7));
}

const std::vector<std::string> kFullSquare{"######.", "######.", "######.", "######.", "######.", "######.", "......."};

TEST(RegionReadings, UnionFillsAHoleThatTheFillRulesLeaveOpen) {
  const std::vector<Outline> ringWithHole{kSquare6, kHoleCcw};
  EXPECT_EQ(Read(ringWithHole, RegionReading::Union), kFullSquare);
  const std::vector<std::string> holed{"######.", "######.", "##..##.", "##..##.", "######.", "######.", "......."};
  EXPECT_EQ(Read(ringWithHole, RegionReading::Alternate), holed);
  EXPECT_EQ(Read(ringWithHole, RegionReading::Winding), holed);
}

TEST(RegionReadings, UnionOfOverlappingPolygonsIsNotCancelled) {
  const Outline right{{3, 0}, {6, 0}, {6, 6}, {3, 6}};
  const std::vector<std::string> expected = kFullSquare;
  EXPECT_EQ(Read({kSquare6, right}, RegionReading::Union), expected);
  EXPECT_NE(Read({kSquare6, right}, RegionReading::Alternate), expected) << "alternate cancels the overlap";
}

TEST(RegionReadings, BoundingBoxFillsConcaveCornersAndDropsFlatBoxes) {
  EXPECT_EQ(Read({kEll}, RegionReading::BoundingBoxes), kFullSquare);
  EXPECT_NE(Read({kEll}, RegionReading::Union), kFullSquare);
  const Outline flat{{1, 1}, {5, 1}, {3, 1}};  // no height
  EXPECT_EQ(Read({flat}, RegionReading::BoundingBoxes), Read({}, RegionReading::BoundingBoxes));
  // A box reaching past the window is clipped to it.
  const Outline wide{{-3, 5}, {20, 5}, {20, 9}};
  EXPECT_EQ(Read({wide}, RegionReading::BoundingBoxes).back(), "#######");
}

TEST(RegionReadings, NamesAreThoseReportsUse) {
  EXPECT_STREQ(ReadingName(RegionReading::Union), "union");
  EXPECT_STREQ(ReadingName(RegionReading::BoundingBoxes), "bbox");
  EXPECT_STREQ(ReadingName(RegionReading::Alternate), "alternate");
  EXPECT_STREQ(ReadingName(RegionReading::Winding), "winding");
}

// A ring: the square with its hole. The fill rules leave the hole open,
// union and bbox fill it; the mask starts at (1, 1), so the square's
// first row and column lie outside it and count under no reading.
TEST(RegionReadings, EveryReadingIsComparedOverTheMasksOwnPixels) {
  const RegionMask ring = test::MaskFromAscii(
      {"#####", "#..##", "#..##", "#####", "#####", "....."}, 1, 1);
  const ReadingComparisons comparisons = CompareEveryReading({kSquare6, kHoleCcw}, ring);
  const struct {
    RegionReading reading;
    long inside, outside;
  } expected[] = {{RegionReading::Union, 4, 0},
                  {RegionReading::BoundingBoxes, 4, 0},
                  {RegionReading::Alternate, 0, 0},
                  {RegionReading::Winding, 0, 0}};
  for (const auto& row : expected) {
    SCOPED_TRACE(ReadingName(row.reading));
    const RegionComparison& c = comparisons[ReadingIndex(row.reading)];
    EXPECT_EQ(c.visiblePixels, 21);
    EXPECT_EQ(c.wronglyInside, row.inside);
    EXPECT_EQ(c.wronglyOutside, row.outside);
  }
}

}  // namespace
}  // namespace quorvel
