/*
 * Tests PolygonList as one store of many outlines. Appended polygons, an empty one included, come
 * back apart and in order through indexing and iteration. Equality with a vector of outlines needs
 * the same vertices cut at the same places. Clear leaves the list ready for new polygons, and
 * PolygonBounds spans the vertices.
 */
#include "tracer/PolygonList.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

const Outline kSquare{MakeCoord(0, 0), MakeCoord(2, 0), MakeCoord(2, 2), MakeCoord(0, 2)};
const Outline kDot{MakeCoord(5, 5)};
const Outline kTriangle{MakeCoord(1, 1), MakeCoord(3, 1), MakeCoord(1, 3)};

// Turns a view into an owned Outline so that it can be compared with == against the constants
// above.
Outline Copy(PolygonView polygon) { return Outline(polygon.begin(), polygon.end()); }

TEST(PolygonListTest, KeepsEachPolygonApartInOrder) {
  PolygonList list;
  list.Append(kSquare);
  // An empty polygon still takes its own index, here 1, between its neighbours.
  list.Append(Outline{});
  list.Append(kDot);
  list.Append(kTriangle);

  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(Copy(list[0]), kSquare);
  EXPECT_TRUE(list[1].empty());
  EXPECT_EQ(Copy(list[2]), kDot);
  EXPECT_EQ(list[3].front(), MakeCoord(1, 1));
  EXPECT_EQ(list[3].back(), MakeCoord(1, 3));

  std::vector<Outline> visited;
  for (const PolygonView polygon : list) visited.push_back(Copy(polygon));
  EXPECT_EQ(visited, (std::vector<Outline>{kSquare, {}, kDot, kTriangle}));
}

TEST(PolygonListTest, EqualOnlyWithTheSamePolygonsSplitTheSameWay) {
  const PolygonList list{kSquare, kDot};
  EXPECT_EQ(list, (std::vector<Outline>{kSquare, kDot}));
  EXPECT_NE(list, (std::vector<Outline>{kDot, kSquare}));
  // The same vertices, cut into polygons elsewhere.
  EXPECT_NE(list, (std::vector<Outline>{Outline(kSquare.begin(), kSquare.end() - 1), {kSquare.back(), kDot[0]}}));
  EXPECT_NE(list, (std::vector<Outline>{kSquare}));
}

TEST(PolygonListTest, ClearedListTakesNewPolygons) {
  PolygonList list{kSquare, kTriangle};
  list.Clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.begin(), list.end());
  list.Append(kDot);
  EXPECT_EQ(list, PolygonList{kDot});
}

TEST(PolygonBounds, SpanTheVertices) {
  // Worked through: the smallest x is 2 and the smallest y is 1, the largest x is 9 and the
  // largest y is 7, so the box is {left 2, top 1, right 9, bottom 7}.
  EXPECT_EQ(PolygonBounds(Outline{{5, 1}, {2, 7}, {9, 3}}), (WorkingArea{2, 1, 9, 7}));
  EXPECT_TRUE(PolygonBounds(Outline{}).IsEmpty());
}

}  // namespace
}  // namespace quorvel
