#include "billing/head_index.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "base/byte_search.h"
#include "billing/report_format.h"

namespace kovarine {
namespace {

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 31;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 29;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 32);
}

// A hash of a key (header opening included) that looks only at the bytes after the opening,
// which every indexed key shares: the order of the index's arrays. Equal keys hash alike;
// different keys that collide cost a comparison each when searched, never a wrong answer. The
// words are read from the key's end back, the first one reaching into the opening, so that no
// word is read in pieces.
std::uint32_t KeyHash(std::string_view key) {
  const std::size_t opening = HeadOpening().size();
  std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ key.size();
  std::uint64_t word = 0;
  for (std::size_t end = key.size(); end > opening; end -= sizeof word) {
    std::memcpy(&word, key.data() + end - sizeof word, sizeof word);
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ULL;
    hash ^= hash >> 32;
  }
  return static_cast<std::uint32_t>(Mix(hash) >> 32);
}

// Calls found(at) for every position of the header opening in bytes, in ascending order.
template <typename Found>
void ForEachOpening(std::string_view bytes, Found found) {
  const std::string_view opening = HeadOpening();
  const std::size_t probe = KeyProbe(opening);
  for (auto at = FindBytes(bytes, opening, 0, probe); at != std::string_view::npos;
       at = FindBytes(bytes, opening, at + 1, probe)) {
    found(at);
  }
}

// Sorts (key hash << 32 | position) entries by their key hash, keeping the positions' order
// among equal hashes: a stable radix sort of the upper 32 bits in three digits of 11 bits, whose
// counts are taken in one pass.
void SortByHash(std::vector<std::uint64_t>& entries) {
  constexpr int kDigitBits = 11;
  constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
  constexpr int kShifts[3] = {32, 32 + kDigitBits, 32 + 2 * kDigitBits};
  std::vector<std::size_t> starts(3 * kDigits);
  for (const std::uint64_t entry : entries) {
    for (int d = 0; d < 3; ++d) ++starts[static_cast<std::size_t>(d) * kDigits + ((entry >> kShifts[d]) & (kDigits - 1))];
  }
  std::vector<std::uint64_t> scratch(entries.size());
  for (int d = 0; d < 3; ++d) {
    std::size_t* start = starts.data() + static_cast<std::size_t>(d) * kDigits;
    std::size_t sum = 0;
    for (std::size_t digit = 0; digit < kDigits; ++digit) sum += std::exchange(start[digit], sum);
    for (const std::uint64_t entry : entries) scratch[start[(entry >> kShifts[d]) & (kDigits - 1)]++] = entry;
    entries.swap(scratch);
  }
}

// The openings that have keyLength bytes before the end of bytes, sorted by (hash of their key,
// position), with the hash of every kFenceStride-th of them. `entries` is scratch space, kept for
// the next call.
void SortByKey(std::string_view bytes, const std::vector<std::uint32_t>& openings, std::size_t keyLength,
               std::vector<std::uint64_t>& entries, HeadIndex::Order& order) {
  entries.clear();
  for (const std::uint32_t at : openings) {
    if (at + keyLength > bytes.size()) break;
    const std::uint64_t hash = KeyHash(bytes.substr(at, keyLength));
    entries.push_back(hash << 32 | at);
  }
  SortByHash(entries);
  order.positions.reserve(entries.size());
  order.fences.reserve((entries.size() + HeadIndex::kFenceStride - 1) / HeadIndex::kFenceStride);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i % HeadIndex::kFenceStride == 0) order.fences.push_back(static_cast<std::uint32_t>(entries[i] >> 32));
    order.positions.push_back(static_cast<std::uint32_t>(entries[i]));
  }
}

}  // namespace

std::vector<std::size_t> HeadOpenings(std::string_view bytes) {
  std::vector<std::size_t> openings;
  ForEachOpening(bytes, [&](std::size_t at) { openings.push_back(at); });
  return openings;
}

HeadIndex::HeadIndex(std::string_view bytes) : bytes_(bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    covers_ = false;
    return;
  }
  // The openings are counted first, so that no array grows by doubling.
  std::size_t count = 0;
  ForEachOpening(bytes, [&](std::size_t) { ++count; });
  std::vector<std::uint32_t> openings;
  openings.reserve(count);
  ForEachOpening(bytes, [&](std::size_t at) { openings.push_back(static_cast<std::uint32_t>(at)); });
  std::vector<std::uint64_t> entries;
  entries.reserve(openings.size());
  // The year keys first: they are at least as many, so the scratch space never grows again.
  SortByKey(bytes, openings, kYearKeyBytes, entries, yearOrder_);
  SortByKey(bytes, openings, kMonthKeyBytes, entries, monthOrder_);
}

const HeadIndex::Order& HeadIndex::OrderOf(std::size_t keyLength) const {
  return keyLength == kMonthKeyBytes ? monthOrder_ : yearOrder_;
}

std::uint32_t HeadIndex::HashAt(std::uint32_t at, std::size_t keyLength) const {
  return KeyHash(bytes_.substr(at, keyLength));
}

// The first entry of order not below (hash, position) by `below`: a binary search of the fences,
// which needs no text, then one of the entries between two fences, which hashes the text.
namespace {

// The first index in [first, last) for which `before` is false, `before` being true for a prefix.
// (std::ranges::partition_point over an iota view does not compile with clang 14 and libstdc++ 12.)
template <typename Before>
std::size_t PartitionPoint(std::size_t first, std::size_t last, Before before) {
  while (first < last) {
    const std::size_t mid = first + (last - first) / 2;
    if (before(mid)) {
      first = mid + 1;
    } else {
      last = mid;
    }
  }
  return first;
}

}  // namespace

template <typename Below>
std::size_t HeadIndex::Bound(const Order& order, std::size_t keyLength, Below below) const {
  const std::size_t fence = PartitionPoint(0, order.fences.size(), [&](std::size_t k) {
    return below(order.fences[k], order.positions[k * kFenceStride]);
  });
  // Every entry up to fence - 1's is below, fence's is not (or there is none).
  const std::size_t first = fence == 0 ? 0 : (fence - 1) * kFenceStride + 1;
  const std::size_t last = std::min(fence * kFenceStride, order.positions.size());
  return PartitionPoint(first, last, [&](std::size_t i) {
    const std::uint32_t at = order.positions[i];
    return below(HashAt(at, keyLength), at);
  });
}

std::optional<std::size_t> HeadIndex::First(std::string_view key, std::size_t start, std::size_t end) const {
  const Order& order = OrderOf(key.size());
  const std::uint32_t hash = KeyHash(key);
  std::size_t i = Bound(order, key.size(), [&](std::uint32_t atHash, std::uint32_t at) {
    return atHash < hash || (atHash == hash && at < start);
  });
  // Keys of one hash follow in ascending position; another key of the same hash may lie between.
  for (; i < order.positions.size(); ++i) {
    const std::uint32_t at = order.positions[i];
    if (HashAt(at, key.size()) != hash || at + key.size() > end) return std::nullopt;
    if (bytes_.compare(at, key.size(), key) == 0) return at;
  }
  return std::nullopt;
}

std::optional<std::size_t> HeadIndex::Last(std::string_view key, std::size_t start, std::size_t end) const {
  if (key.size() > end) return std::nullopt;
  const Order& order = OrderOf(key.size());
  const std::uint32_t hash = KeyHash(key);
  const std::size_t lastStart = end - key.size();
  std::size_t i = Bound(order, key.size(), [&](std::uint32_t atHash, std::uint32_t at) {
    return atHash < hash || (atHash == hash && at <= lastStart);
  });
  while (i > 0) {
    const std::uint32_t at = order.positions[--i];
    if (HashAt(at, key.size()) != hash || at < start) return std::nullopt;
    if (bytes_.compare(at, key.size(), key) == 0) return at;
  }
  return std::nullopt;
}

void HeadIndex::Extend(std::string_view bytes) {
  const std::size_t oldSize = bytes_.size();
  bytes_ = bytes;
  if (!covers_) return;
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    *this = HeadIndex();
    bytes_ = bytes;
    covers_ = false;
    return;
  }
  // Openings from here on may have a key that did not fit before the old end.
  const std::size_t from = oldSize >= kMonthKeyBytes ? oldSize - kMonthKeyBytes + 1 : 0;
  ForEachOpening(bytes.substr(from), [&](std::size_t found) {
    const auto at = static_cast<std::uint32_t>(from + found);
    for (const std::size_t length : {kYearKeyBytes, kMonthKeyBytes}) {
      if (at + length > oldSize && at + length <= bytes.size()) {
        Insert(length == kMonthKeyBytes ? monthOrder_ : yearOrder_, length, at);
      }
    }
  });
}

void HeadIndex::Insert(Order& order, std::size_t keyLength, std::uint32_t at) {
  const std::uint32_t hash = HashAt(at, keyLength);
  const std::size_t i = Bound(order, keyLength, [&](std::uint32_t atHash, std::uint32_t position) {
    return atHash < hash || (atHash == hash && position < at);
  });
  order.positions.insert(order.positions.begin() + static_cast<std::ptrdiff_t>(i), at);
  // The fences from the one at or before the new entry on stand on other entries now.
  order.fences.resize((order.positions.size() + kFenceStride - 1) / kFenceStride);
  for (std::size_t k = i / kFenceStride; k < order.fences.size(); ++k) {
    order.fences[k] = HashAt(order.positions[k * kFenceStride], keyLength);
  }
}

std::size_t HeadIndex::MemoryBytes() const {
  std::size_t bytes = 0;
  for (const Order* order : {&monthOrder_, &yearOrder_}) {
    bytes += (order->positions.capacity() + order->fences.capacity()) * sizeof(std::uint32_t);
  }
  return bytes;
}

}  // namespace kovarine
