#include "billing/key_table.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "base/byte_search.h"
#include "billing/head_index.h"
#include "billing/report_format.h"

namespace kovarine {
namespace {

// Where a header's first month cell ("  YY年MM月") begins.
constexpr std::size_t kFirstCell = 28;
constexpr std::size_t kMonthTailBytes = kMonthKeyBytes - kFirstCell;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int TwoDigits(const char* at) { return (at[0] - '0') * 10 + (at[1] - '0'); }

// The cp932 bytes of 年 and 月 (the keys are matched byte for byte, on every header of a pass).
constexpr std::string_view kYearMark = "\x94\x4e";
constexpr std::string_view kMonthMark = "\x8c\x8e";

// The two-digit year of the cell "  YY年" at `at`, or -1.
int YearCell(const char* at) {
  const std::string_view year = kYearMark;
  if (at[0] != ' ' || at[1] != ' ' || !IsDigit(at[2]) || !IsDigit(at[3])) return -1;
  if (std::memcmp(at + 4, year.data(), year.size()) != 0) return -1;
  return TwoDigits(at + 2);
}

// "  YY年MM月" written at out (10 bytes).
char* PutMonthCell(char* out, int year, int month) {
  *out++ = ' ';
  *out++ = ' ';
  *out++ = static_cast<char>('0' + year / 10);
  *out++ = static_cast<char>('0' + year % 10);
  out = std::copy(kYearMark.begin(), kYearMark.end(), out);
  *out++ = static_cast<char>('0' + month / 10);
  *out++ = static_cast<char>('0' + month % 10);
  return std::copy(kMonthMark.begin(), kMonthMark.end(), out);
}

}  // namespace

std::optional<std::size_t> YearKeyOf(std::string_view key) {
  if (key.size() < kYearKeyBytes || !key.starts_with(HeadOpening())) return std::nullopt;
  const int year = YearCell(key.data() + kFirstCell);
  if (year < 0) return std::nullopt;
  return static_cast<std::size_t>(year);
}

namespace {

// The two digits at `at` as a number, or -1.
int DigitsAt(const char* at) {
  const auto tens = static_cast<unsigned char>(at[0] - '0');
  const auto ones = static_cast<unsigned char>(at[1] - '0');
  return tens > 9 || ones > 9 ? -1 : tens * 10 + ones;
}

// MonthKeyOf for 74 bytes at `at` that begin with the header opening. The months' digits are
// looked at first: in a text of many headers most have months that do not follow one another.
std::optional<std::size_t> MonthKeyAt(const char* at) {
  constexpr std::size_t kCellStride = 18;  // from one month cell to the next
  constexpr std::size_t kYearDigits = kFirstCell + 2;
  const std::size_t monthDigits = kYearDigits + 2 + kYearMark.size();
  int year = DigitsAt(at + kYearDigits);
  int month = DigitsAt(at + monthDigits);
  if (year < 0 || month < 1 || month > 12) return std::nullopt;
  const auto key = static_cast<std::size_t>(year * 12 + month - 1);
  char expected[kMonthTailBytes + 16];
  char* out = expected;
  for (std::size_t column = 0; column < 3; ++column) {
    if (column > 0) {
      if (++month > 12) {
        month = 1;
        year = (year + 1) % 100;
      }
      if (DigitsAt(at + kYearDigits + column * kCellStride) != year ||
          DigitsAt(at + monthDigits + column * kCellStride) != month) {
        return std::nullopt;
      }
      out = std::copy_n("     |  ", 8, out);
    }
    out = PutMonthCell(out, year, month);
  }
  // The key these months make, with the gaps between them.
  if (static_cast<std::size_t>(out - expected) != kMonthTailBytes ||
      std::memcmp(expected, at + kFirstCell, kMonthTailBytes) != 0) {
    return std::nullopt;
  }
  return key;
}

}  // namespace

std::optional<std::size_t> MonthKeyOf(std::string_view key) {
  if (key.size() < kMonthKeyBytes || !key.starts_with(HeadOpening())) return std::nullopt;
  return MonthKeyAt(key.data());
}

namespace {

// The first opening after the one at `at`: the search's answer. An opening at the start of the
// next 80-byte line, with no first byte of one between, is taken without a search, so that a
// file of nothing but header lines costs a comparison per line rather than a search.
std::size_t NextOpening(std::string_view window, std::size_t at, std::size_t probe) {
  constexpr std::size_t kLineBytes = 80;
  const std::string_view opening = HeadOpening();
  const std::size_t after = at + opening.size();
  const std::size_t line = at + kLineBytes;
  if (line + opening.size() <= window.size() &&
      std::memchr(window.data() + after, opening[0], line - after) == nullptr &&
      window.compare(line, opening.size(), opening) == 0) {
    return line;
  }
  return FindBytes(window, opening, after, probe);
}

}  // namespace

void KeyTable::Take(std::string_view window, std::size_t limit, std::size_t base, std::size_t oldEnd) {
  const std::string_view opening = HeadOpening();
  // The separator, which stands 25 bytes after the first byte in no other line of a block.
  // Two openings never overlap (the first byte stands nowhere else in one), so the search goes
  // on after each.
  const std::size_t probe = opening.find('|');
  limit = std::min(limit, window.size());
  for (std::size_t at = FindBytes(window, opening, 0, probe); at != std::string_view::npos && at < limit;
       at = NextOpening(window, at, probe)) {
    const std::size_t position = base + at;
    const std::size_t bytes = window.size() - at;
    // What reached beyond the old end is new: the opening, the year key, the month key.
    if (position + opening.size() > oldEnd) ++openings_;
    if (yearsSeen_ < kYearKeys && bytes >= kYearKeyBytes && position + kYearKeyBytes > oldEnd) {
      const int year = YearCell(window.data() + at + kFirstCell);
      if (year >= 0 && !yearFirst_[static_cast<std::size_t>(year)]) {
        yearFirst_[static_cast<std::size_t>(year)] = position;
        ++yearsSeen_;
      }
    }
    if (!covers_ || bytes < kMonthKeyBytes || position + kMonthKeyBytes <= oldEnd) continue;
    if (const auto month = MonthKeyAt(window.data() + at)) {
      if (position > std::numeric_limits<std::uint32_t>::max()) {
        covers_ = false;
        for (auto& positions : months_) std::vector<std::uint32_t>().swap(positions);
        continue;
      }
      months_[*month].push_back(static_cast<std::uint32_t>(position));
    }
  }
}

KeyTable::Answer KeyTable::First(std::string_view key, std::size_t start, std::size_t end) const {
  if (key.size() == kYearKeyBytes) {
    const auto year = YearKeyOf(key);
    if (!year) return std::nullopt;
    const std::optional<std::size_t>& first = yearFirst_[*year];
    if (!first) return std::optional<std::size_t>();
    if (start > *first) return std::nullopt;
    // Any later occurrence ends later still.
    return *first + key.size() <= end ? first : std::optional<std::size_t>();
  }
  if (key.size() != kMonthKeyBytes || !covers_) return std::nullopt;
  const auto month = MonthKeyOf(key);
  if (!month) return std::nullopt;
  const std::vector<std::uint32_t>& positions = months_[*month];
  const auto it = std::lower_bound(positions.begin(), positions.end(), start);
  if (it == positions.end() || *it + key.size() > end) return std::optional<std::size_t>();
  return std::optional<std::size_t>(*it);
}

KeyTable::Answer KeyTable::Last(std::string_view key, std::size_t start, std::size_t end) const {
  if (key.size() != kMonthKeyBytes || !covers_) return std::nullopt;
  const auto month = MonthKeyOf(key);
  if (!month) return std::nullopt;
  if (end < key.size()) return std::optional<std::size_t>();
  // Two occurrences of a month key never overlap, so the last that fits is the plain answer.
  const std::vector<std::uint32_t>& positions = months_[*month];
  const auto it = std::upper_bound(positions.begin(), positions.end(), end - key.size());
  if (it == positions.begin() || *(it - 1) < start) return std::optional<std::size_t>();
  return std::optional<std::size_t>(*(it - 1));
}

void KeyTable::Append(KeyTable&& later) {
  openings_ += later.openings_;
  for (std::size_t year = 0; year < kYearKeys; ++year) {
    if (!yearFirst_[year] && later.yearFirst_[year]) {
      yearFirst_[year] = later.yearFirst_[year];
      ++yearsSeen_;
    }
  }
  covers_ = covers_ && later.covers_;
  for (std::size_t month = 0; month < kMonthKeys; ++month) {
    if (!covers_) {
      std::vector<std::uint32_t>().swap(months_[month]);
    } else if (months_[month].empty()) {
      months_[month] = std::move(later.months_[month]);
    } else {
      months_[month].insert(months_[month].end(), later.months_[month].begin(), later.months_[month].end());
    }
  }
}

std::size_t KeyTable::MemoryBytes() const {
  std::size_t bytes = 0;
  for (const auto& positions : months_) bytes += positions.capacity() * sizeof(std::uint32_t);
  return bytes;
}

}  // namespace kovarine
