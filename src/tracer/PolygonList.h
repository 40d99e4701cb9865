#pragma once
// Accepted polygons, kept compactly: the vertices of all of them in one
// array, and where each one ends. A picture of many small outlines holds
// hundreds of thousands of them; one allocation per polygon would cost more
// than its vertices.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "grid/WorkingArea.h"
#include "tracer/Outline.h"

namespace quorvel {

// The vertices of one polygon, borrowed from the list (or outline) that
// holds them: valid until that is changed.
class PolygonView {
 public:
  using const_iterator = const Coord*;

  PolygonView() = default;
  PolygonView(const Coord* first, std::size_t count) : first_(first), count_(count) {}
  // Any outline is a polygon too.
  PolygonView(const Outline& outline) : first_(outline.data()), count_(outline.size()) {}

  const Coord* begin() const { return first_; }
  const Coord* end() const { return first_ + count_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Coord& operator[](std::size_t i) const { return first_[i]; }
  const Coord& front() const { return first_[0]; }
  const Coord& back() const { return first_[count_ - 1]; }

 private:
  const Coord* first_ = nullptr;
  std::size_t count_ = 0;
};

// The smallest inclusive bounds that hold every vertex; empty for a polygon
// without vertices.
WorkingArea PolygonBounds(PolygonView polygon);

class PolygonList {
 public:
  // Visits the polygons in list order, each as a PolygonView.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = PolygonView;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = PolygonView;

    const_iterator(const PolygonList& list, std::size_t index) : list_(&list), index_(index) {}
    PolygonView operator*() const { return (*list_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
    friend bool operator!=(const const_iterator& a, const const_iterator& b) { return !(a == b); }

   private:
    const PolygonList* list_;
    std::size_t index_;
  };

  PolygonList() = default;
  PolygonList(std::initializer_list<Outline> polygons);
  // Implicit, so that whatever takes a list of polygons also takes outlines.
  PolygonList(const std::vector<Outline>& polygons);

  // Adds a copy of `polygon` at the end.
  void Append(PolygonView polygon);
  void Clear();

  std::size_t size() const { return ends_.size(); }
  // The vertices of all the polygons together.
  std::size_t VertexCount() const { return vertices_.size(); }
  bool empty() const { return ends_.empty(); }
  PolygonView operator[](std::size_t i) const;
  const_iterator begin() const { return {*this, 0}; }
  const_iterator end() const { return {*this, size()}; }

  // Same polygons with the same vertices, in the same order.
  friend bool operator==(const PolygonList& a, const PolygonList& b) {
    return a.ends_ == b.ends_ && a.vertices_ == b.vertices_;
  }
  friend bool operator!=(const PolygonList& a, const PolygonList& b) { return !(a == b); }

 private:
  std::vector<Coord> vertices_;
  std::vector<std::size_t> ends_;  // one past the last vertex of each polygon
};

}  // namespace quorvel
