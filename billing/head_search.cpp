#include "billing/head_search.h"

#include <new>

namespace kovarine {

const HeadIndex* HeadSearch::Index() const {
  if (index_ == nullptr && !noRoom_ && plainBytes_ > kPlainPasses * bytes_.size()) {
    try {
      Built();
    } catch (const std::bad_alloc&) {
      noRoom_ = true;
    }
  }
  return index_.get();
}

const HeadIndex& HeadSearch::Built() const {
  if (index_ == nullptr) index_ = std::make_unique<const HeadIndex>(bytes_);
  return *index_;
}

}  // namespace kovarine
