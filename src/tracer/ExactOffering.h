#pragma once
// Exact mode's outlines offered one at a time, as the trace cycle offers
// the walked ones: the current outline is kept by Add or dropped by Skip,
// and either moves on to the next until none is left.

#include <cstddef>
#include <vector>

#include "tracer/PolygonList.h"

namespace quorvel {

class ExactOffering {
 public:
  // Offers `outlines` in their order, the first one current.
  explicit ExactOffering(PolygonList outlines);

  bool NoneLeft() const { return answers_.size() == outlines_.size(); }
  // The outline on offer; only while some are left.
  PolygonView Current() const { return outlines_[answers_.size()]; }
  // 1-based: the current outline's place among Count() of them.
  std::size_t Number() const { return answers_.size() + 1; }
  std::size_t Count() const { return outlines_.size(); }

  // Both only while some are left.
  void Add() { answers_.push_back(true); }
  void Skip() {
    answers_.push_back(false);
    ++skipped_;
  }

  // The added outlines, in the order offered. Once every outline has been
  // added this is the traced list itself: a picture of many outlines is not
  // held twice.
  const PolygonList& Added() const;
  // Added(), moved out of the offering.
  PolygonList TakeAdded() &&;

 private:
  PolygonList outlines_;
  std::vector<bool> answers_;  // true: added; one for each outline offered so far
  std::size_t skipped_ = 0;
  // Copies of the added outlines, brought up to date when asked for.
  mutable PolygonList added_;
  mutable std::size_t answersCopied_ = 0;
};

}  // namespace quorvel
