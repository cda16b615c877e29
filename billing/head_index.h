// The index of a billing text's block headers, built once when the text is read: the positions
// of every header opening, and for each month key and year key the sorted positions of the
// headers it matches, so that a search answers "the first match at or after this position"
// without walking the text or the headers before it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kovarine {

// Bytes of a month key (MakeHeadKey) and of a year key (MakeYearKey).
inline constexpr std::size_t kMonthKeyBytes = 74;
inline constexpr std::size_t kYearKeyBytes = 34;

class HeadIndex {
 public:
  HeadIndex() = default;
  // Indexes bytes, which must outlive the index and stay unchanged.
  explicit HeadIndex(std::string_view bytes);

  // Sorted positions at which the header opening stands (overlapping ones included).
  std::span<const std::size_t> openings() const { return openings_; }

  // Whether keys of this length are indexed.
  static bool Indexes(std::size_t keyLength) { return keyLength == kMonthKeyBytes || keyLength == kYearKeyBytes; }

  // Sorted positions of every occurrence of key in the indexed bytes; key starts with the header
  // opening and Indexes(key.size()) holds.
  std::span<const std::size_t> Positions(std::string_view key) const;

 private:
  struct KeyHash {
    std::size_t operator()(std::string_view key) const;
  };
  using KeyMap = std::unordered_map<std::string_view, std::vector<std::size_t>, KeyHash>;
  // The key of the header indexed last and its positions.
  struct Run {
    std::string_view key;
    std::vector<std::size_t>* positions = nullptr;
  };

  static void Add(KeyMap& keys, Run& last, std::string_view key, std::size_t at);

  std::vector<std::size_t> openings_;
  KeyMap monthKeys_;
  KeyMap yearKeys_;
};

}  // namespace kovarine
