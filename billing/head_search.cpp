#include "billing/head_search.h"

#include <new>
#include <utility>

namespace kovarine {

const HeadIndex* HeadSearch::Index() const {
  if (plainBytes_ > kPlainPasses * bytes_.size()) BuildIfRoom();
  return index_.get();
}

HeadSearch::HeadSearch(std::string_view bytes, const HeadSearch& old)
    : bytes_(bytes), plainBytes_(old.plainBytes_), noRoom_(old.noRoom_), index_(std::move(old.index_)) {
  if (index_ != nullptr) index_->Extend(bytes);
}

void HeadSearch::BuildIfRoom() const noexcept {
  if (index_ != nullptr || noRoom_) return;
  try {
    Built();
  } catch (const std::bad_alloc&) {
    noRoom_ = true;
  }
}

const HeadIndex& HeadSearch::Built() const {
  if (index_ == nullptr) index_ = std::make_unique<HeadIndex>(bytes_);
  return *index_;
}

}  // namespace kovarine
