// The byte layout of a report block: header search keys, the parse of one month column into a
// UsageRecord, and the searches for keys in the billing text.
//
// A block starts with its header line "利用年月                 |    YY年MM月     |    YY年MM月
//     |    YY年MM月DD日"; each of its lines takes 80 bytes (78 of text, CR LF). Lines 1 to 3 hold
// the plan, the calls ("…回") and the minutes ("…分") in 16-byte cells at line offsets 26, 44
// and 62 for columns 0, 1 and 2. All positions are 0-based byte offsets into the cp932 text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/byte_search.h"
#include "base/date.h"
#include "base/status.h"
#include "billing/head_search.h"
#include "billing/usage_record.h"

namespace kovarine {

// Bytes from one block's header to the earliest place the next header may begin.
inline constexpr std::size_t kBlockStride = 1360;
// Bytes from a header's first on that GetRecord reads: up to the end of line 3's column 2 cell.
inline constexpr std::size_t kRecordBytes = 318;

class PagedText;

// The cp932 bytes of "利用年月                 |  ", the opening of every header and every key.
std::string_view HeadOpening();

// "  YY年MM月" of the date's month (10 bytes once encoded).
std::string FormatMonthHead(const Date& date);

// "  YY年" of the date's year (6 bytes once encoded).
std::string FormatYearHead(const Date& date);

// The 74-byte key of every block header in which the month of `date` stands in column
// `column` (0 to 2), up to column 2's 月.
std::string MakeHeadKey(const Date& date, int column);

// The 34-byte key of every block header whose column 0 month lies in the year of `date`.
std::string MakeYearKey(const Date& date);

// Bytes of text that searches looked at, for tests and benchmarks that bound a load's work.
struct SearchCount {
  std::uint64_t bytes = 0;
};

// Text to search: the bytes (possibly cut short) and the header search of the whole text they
// were cut from. Without one every search is a plain byte search; with one, a search of a month
// or year key may go through the header index, and gives exactly the plain search's result.
// A text not held in memory (paged) has no bytes here: its size and every search and cut go
// through the PagedText, with the same answers.
struct SearchText {
  std::string_view bytes;
  const HeadSearch* index = nullptr;
  SearchCount* searched = nullptr;  // when set, each search adds the bytes it looked at
  const PagedText* paged = nullptr;
  std::size_t pagedSize = 0;  // bytes of a paged text, as cut

  std::size_t Size() const { return paged != nullptr ? pagedSize : bytes.size(); }
  // The same text cut after `size` bytes.
  SearchText Cut(std::size_t size) const;
  // The bytes [at, at + length), cut short at the text's end; for a paged text read into
  // scratch (or taken from its kept last bytes).
  std::string_view Bytes(std::size_t at, std::size_t length, std::string& scratch) const;
};

// The byte of a key that a plain search looks at beside its first (see FindBytes): its last
// digit, which keys of other months and years differ in, or else its last byte.
std::size_t KeyProbe(std::string_view key);
// The same for keys of one length searched together: of the places where every key has the
// last digit of a number, the last of those where they have the fewest different ones (so that
// one byte stands for all of them where it can), or else their last byte.
std::size_t KeysProbe(std::span<const std::string_view> keys);

// Position of the first occurrence of key that begins at or after start, or nothing.
std::optional<std::size_t> FindKey(const SearchText& text, std::size_t start, std::string_view key);

// The first occurrence at or after start of each of keys (1 to kMaxNeedles of one length, else
// nothing is found), nothing for a key that does not occur. The search ends once each of the
// first `needed` keys is found: a later key not found by then may occur further on. Plain
// searches look through the bytes once for all of them.
using KeyFirsts = std::array<std::optional<std::size_t>, kMaxNeedles>;
KeyFirsts FindFirstKeys(const SearchText& text, std::size_t start, std::span<const std::string> keys,
                        std::size_t needed);

// Of keys (1 to kMaxNeedles of one length), in their order of preference, the first that occurs
// at or after start, and the position of its first occurrence there; nothing when none occurs.
// The answer of FindKey for each key in turn until one is found; plain searches look through the
// bytes once for all of them.
struct KeyFound {
  std::size_t key = 0;  // index into keys
  std::size_t at = 0;
};
std::optional<KeyFound> FindPreferredKey(const SearchText& text, std::size_t start, std::span<const std::string> keys);

// Position of the last occurrence of key that begins at or after start, or nothing. After each
// occurrence the search goes on from the byte after its end.
std::optional<std::size_t> FindLastKey(std::size_t start, const SearchText& text, std::string_view key);

// Parses column `column` (0 to 2) of the block whose header begins at `headerPos` into record.
// kDone when the column is a valid usage column; kFailed otherwise, with record untouched.
Status GetRecord(UsageRecord& record, std::size_t headerPos, std::string_view text, int column);

}  // namespace kovarine
