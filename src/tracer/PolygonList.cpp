#include "tracer/PolygonList.h"

namespace quorvel {

PolygonList::PolygonList(std::initializer_list<Outline> polygons) {
  for (const Outline& polygon : polygons) Append(polygon);
}

PolygonList::PolygonList(const std::vector<Outline>& polygons) {
  for (const Outline& polygon : polygons) Append(polygon);
}

void PolygonList::Append(PolygonView polygon) {
  vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
  ends_.push_back(vertices_.size());
}

void PolygonList::Clear() {
  vertices_.clear();
  ends_.clear();
}

PolygonView PolygonList::operator[](std::size_t i) const {
  const std::size_t first = i == 0 ? 0 : ends_[i - 1];
  return {vertices_.data() + first, ends_[i] - first};
}

}  // namespace quorvel
