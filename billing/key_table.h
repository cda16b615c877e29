// Where the month keys and the year keys stand in a billing text that is not held in memory,
// taken in one pass over its bytes as they are read: for each of the 1200 month keys a block
// header can carry (three consecutive months, two-digit years) every position at which it
// stands, and for each of the 100 year keys the first. 4 bytes per header with a month key,
// whatever the file holds besides; headers whose months do not follow one another cost nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kovarine {

class KeyTable {
 public:
  // Months and years a key can name: two-digit years 00 to 99, months 1 to 12.
  static constexpr std::size_t kMonthKeys = 1200;
  static constexpr std::size_t kYearKeys = 100;

  // Takes in the header openings that begin in window[0, limit), window holding the text's bytes
  // from position `base` on. A key is taken when its bytes lie within window, so a caller whose
  // text goes on after window passes limit <= window.size() - 73 and the rest again at the front
  // of the next window; the last window of the text passes its whole size. Windows come in
  // ascending order without gaps or overlaps of their limits.
  void Take(std::string_view window, std::size_t limit, std::size_t base) { Take(window, limit, base, 0); }
  // For a text grown from oldEnd bytes: takes in the keys that fit only now, window holding the
  // text from `base` (at most 73 bytes before oldEnd) to its new end.
  void TakeAppended(std::string_view window, std::size_t base, std::size_t oldEnd) {
    Take(window, window.size(), base, oldEnd);
  }

  // The answer of a plain search of `key` (the first (First) or last (Last) position p >= start
  // with p + key.size() <= end, or none) where the table knows it: a month key from any start, a
  // year key from a start up to its first position. Nothing where it does not know: any other
  // key, a year key from further on, or a text that outgrew 32-bit positions (Covers()).
  using Answer = std::optional<std::optional<std::size_t>>;
  Answer First(std::string_view key, std::size_t start, std::size_t end) const;
  Answer Last(std::string_view key, std::size_t start, std::size_t end) const;

  // Takes over the keys of `later`, a table of the bytes that follow this table's (taken in
  // with the same rule at their front: positions from where this one's limit ended).
  void Append(KeyTable&& later);

  // Whether any header opening stands in the bytes taken in.
  bool HasOpening() const { return openings_ > 0; }
  // False once a month key stood at a position beyond 32 bits: the month positions are dropped
  // then and every month search is left to the caller.
  bool Covers() const { return covers_; }
  // Bytes the table holds beyond the object itself.
  std::size_t MemoryBytes() const;

 private:
  // Takes the openings of window[0, limit) with bytes beyond oldEnd, each key only where its
  // bytes reach beyond oldEnd.
  void Take(std::string_view window, std::size_t limit, std::size_t base, std::size_t oldEnd);

  std::uint64_t openings_ = 0;
  std::size_t yearsSeen_ = 0;  // year keys with a first position
  bool covers_ = true;
  std::array<std::vector<std::uint32_t>, kMonthKeys> months_;
  std::array<std::optional<std::size_t>, kYearKeys> yearFirst_;
};

// The month key (0 to 1199: two-digit year × 12 + month − 1) of the 74 bytes at key's start, or
// nothing when they are no key of three consecutive months; the year key (0 to 99) of its 34
// bytes likewise. Both want the header opening at the start.
std::optional<std::size_t> MonthKeyOf(std::string_view key);
std::optional<std::size_t> YearKeyOf(std::string_view key);

}  // namespace kovarine
