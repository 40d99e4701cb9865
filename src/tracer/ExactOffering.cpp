/*
 * The added list is built from the answers only when asked for, copying just the answers not yet
 * copied.
 */
#include "tracer/ExactOffering.h"

#include <utility>

namespace quorvel {

ExactOffering::ExactOffering(PolygonList outlines) : outlines_(std::move(outlines)) {}

const PolygonList& ExactOffering::Added() const {
  if (NoneLeft() && skipped_ == 0) return outlines_;
  for (; answersCopied_ < answers_.size(); ++answersCopied_) {
    if (answers_[answersCopied_]) added_.Append(outlines_[answersCopied_]);
  }
  return added_;
}

PolygonList ExactOffering::TakeAdded() && {
  // Added() brings the copies up to date and, by its address, tells which list to move out.
  const bool tracedListAdded = &Added() == &outlines_;
  return std::move(tracedListAdded ? outlines_ : added_);
}

}  // namespace quorvel
