/*
 * Keeps all polygons back to back in one vertex array, with ends_ marking where each stops, so
 * views index it without copying each polygon.
 */
#include "tracer/PolygonList.h"

#include <algorithm>

namespace quorvel {

PolygonList::PolygonList(std::initializer_list<Outline> polygons) {
  for (const Outline& polygon : polygons) Append(polygon);
}

PolygonList::PolygonList(const std::vector<Outline>& polygons) {
  for (const Outline& polygon : polygons) Append(polygon);
}

void PolygonList::Append(PolygonView polygon) {
  vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
  // An empty polygon still gets an entry, ending where the one before did.
  ends_.push_back(vertices_.size());
}

void PolygonList::Clear() {
  vertices_.clear();
  ends_.clear();
}

PolygonView PolygonList::operator[](std::size_t i) const {
  // With ends {4, 9}, polygon 1 spans vertices 4 to 8.
  const std::size_t first = i == 0 ? 0 : ends_[i - 1];
  return {vertices_.data() + first, ends_[i] - first};
}

WorkingArea PolygonBounds(PolygonView polygon) {
  if (polygon.empty()) return WorkingArea{};
  // Seeding from the first vertex keeps each bound on a real vertex.
  WorkingArea bounds{polygon[0].X, polygon[0].Y, polygon[0].X, polygon[0].Y};
  for (const Coord& p : polygon) {
    bounds.AreaLeft = std::min(bounds.AreaLeft, p.X);
    bounds.AreaTop = std::min(bounds.AreaTop, p.Y);
    bounds.AreaRight = std::max(bounds.AreaRight, p.X);
    bounds.AreaBottom = std::max(bounds.AreaBottom, p.Y);
  }
  return bounds;
}

}  // namespace quorvel
