// The index of a billing text's block headers, built once when the text is read, so that a
// search for a month key or a year key answers "the first (or last) match at or after this
// position" without walking the text. It keeps two flat arrays of 32-bit header positions, each
// sorted by the hash of the header's key and then by position: about 8.5 bytes per header,
// whatever the keys (a table per distinct key took many times the text on a file of distinct
// headers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kovarine {

// Bytes of a month key (MakeHeadKey) and of a year key (MakeYearKey).
inline constexpr std::size_t kMonthKeyBytes = 74;
inline constexpr std::size_t kYearKeyBytes = 34;

class HeadIndex {
 public:
  HeadIndex() = default;
  // Indexes bytes, which must outlive the index and stay unchanged. Texts of 4 GiB and more are
  // not indexed (Covers() is false): their searches stay plain byte searches.
  explicit HeadIndex(std::string_view bytes);

  // Takes in the headers of `bytes`, which begin with the bytes this index was built on and go on
  // further: each header whose key fits only now is added. Costs a scan of the added bytes (and
  // of the 73 before them) and, per header added, a pass over the fences after it. bytes must
  // outlive the index and stay unchanged.
  void Extend(std::string_view bytes);

  // Whether keys of this length are indexed.
  static bool Indexes(std::size_t keyLength) { return keyLength == kMonthKeyBytes || keyLength == kYearKeyBytes; }
  // Whether the index holds every header of its text.
  bool Covers() const { return covers_; }

  // The first (First) or last (Last) position p >= start at which key stands in the indexed
  // bytes with p + key.size() <= end, or nothing. key starts with the header opening and
  // Indexes(key.size()) holds. Each costs a binary search of log2(headers / kFenceStride) steps
  // that look at no text, then about log2(kFenceStride) + 1 key hashes.
  std::optional<std::size_t> First(std::string_view key, std::size_t start, std::size_t end) const;
  std::optional<std::size_t> Last(std::string_view key, std::size_t start, std::size_t end) const;

  // Bytes the index holds beyond the object itself.
  std::size_t MemoryBytes() const;

  // Headers of one kind of key, by (hash of the key, position), and the hash of every
  // kFenceStride-th of them, so that most of a search's steps look at no text.
  static constexpr std::size_t kFenceStride = 16;
  struct Order {
    std::vector<std::uint32_t> positions;
    std::vector<std::uint32_t> fences;
  };

 private:
  const Order& OrderOf(std::size_t keyLength) const;
  void Insert(Order& order, std::size_t keyLength, std::uint32_t at);
  std::uint32_t HashAt(std::uint32_t at, std::size_t keyLength) const;
  template <typename Below>
  std::size_t Bound(const Order& order, std::size_t keyLength, Below below) const;

  std::string_view bytes_;
  bool covers_ = true;
  Order monthOrder_;  // headers with a whole month key
  Order yearOrder_;   // headers with a whole year key
};

// Every position of the header opening in bytes, in ascending order.
std::vector<std::size_t> HeadOpenings(std::string_view bytes);

}  // namespace kovarine
