// When the searches of one billing text go through its header index. A text searched about
// once (a view at start, the report) costs less searched plainly than indexed, so the index is
// built only once the plain searches of the text have looked at more than kPlainPasses times
// its bytes; from then on every search of a month or year key uses it. So no text costs more
// than kPlainPasses + 1 plain passes before its searches stop depending on its length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "billing/head_index.h"

namespace kovarine {

class HeadSearch {
 public:
  // Plain passes over the text that its searches may take before the index is built.
  static constexpr std::uint64_t kPlainPasses = 2;

  // For bytes, which must outlive this and stay unchanged. Nothing is built yet.
  explicit HeadSearch(std::string_view bytes) : bytes_(bytes) {}
  // The search of `bytes`, which begin with the bytes `old` searches and go on: it takes over
  // old's index, extended (old's own searches are plain from then on, with the same answers),
  // and what old's plain searches have cost. Throws std::bad_alloc when memory runs out.
  HeadSearch(std::string_view bytes, const HeadSearch& old);
  HeadSearch(const HeadSearch&) = delete;
  HeadSearch& operator=(const HeadSearch&) = delete;

  // The index to search with, built now when the plain searches have used up their bytes;
  // nullptr while a plain search is due, and for good once memory could not hold the index
  // (the searches stay plain then). UI thread only: a const search may build it.
  const HeadIndex* Index() const;
  // The index, built now if it was not; throws std::bad_alloc when memory cannot hold it.
  const HeadIndex& Built() const;
  // Builds the index now, for a caller with time to spare, unless memory cannot hold it (the
  // searches stay plain then, as they would).
  void BuildIfRoom() const noexcept;
  bool IsBuilt() const { return index_ != nullptr; }

  // Counts bytes that a plain search of this text looked at.
  void AddPlain(std::size_t bytes) const { plainBytes_ += bytes; }
  std::uint64_t PlainBytes() const { return plainBytes_; }

 private:
  std::string_view bytes_;
  mutable std::uint64_t plainBytes_ = 0;
  mutable bool noRoom_ = false;  // an index was begun and memory ran out
  mutable std::unique_ptr<HeadIndex> index_;
};

}  // namespace kovarine
