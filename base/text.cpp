/*
 * Trims, compares, cuts and parses text byte by byte, without checking that it is well-formed
 * UTF-8. The counting and cutting functions share one rule for where a character starts, so a
 * count from one serves as an index in another. Returned views borrow the caller's bytes, which
 * must outlive them.
 */
#include "base/text.h"

#include <charconv>

namespace kovarine {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Continuation bytes have the form 10xxxxxx, 0x80 to 0xBF; the cast makes the test independent of
// char's signedness.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lead byte starts a character; continuation bytes belong to the one before,
    // except at the very start, where a stray one counts on its own.
    if (!IsContinuation(text[i]) || i == 0) ++count;
  }
  return count;
}

std::size_t Utf8Offset(std::string_view text, std::size_t index) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuation(text[i]) || i == 0) {
      // In "aé" (3 bytes) index 1 returns 1, while index 2 finds no start and gives 3.
      if (seen == index) return i;
      ++seen;
    }
  }
  return text.size();
}

std::string_view Utf8Left(std::string_view text, std::size_t count) {
  return text.substr(0, Utf8Offset(text, count));
}

std::string_view Utf8DropLast(std::string_view text, std::size_t count) {
  const std::size_t length = Utf8Length(text);
  // Must come before the subtraction, which is unsigned and would wrap around.
  if (count >= length) return {};
  return Utf8Left(text, length - count);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars takes a minus but no plus, so the plus is removed by hand; without this test
    // "+-5" would read as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first non-digit, so only the end check rejects "12x".
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace kovarine
