// Small helpers for UTF-8 text inside the core: trimming, ASCII letter case, character counts.
// Every text in the core is UTF-8; "characters" below are Unicode code points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovarine {

// Text without leading and trailing blanks (U+0020 only).
std::string_view TrimBlanks(std::string_view text);

// Whether a equals b with ASCII letters compared case-blind.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Whether text begins with prefix, ASCII letters compared case-blind.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

// Text with the ASCII letters a-z turned to A-Z; other characters unchanged.
std::string ToUpperAscii(std::string_view text);

// Number of code points in UTF-8 text (a stray continuation byte counts as one).
std::size_t Utf8Length(std::string_view text);

// Byte offset at which the code point of index `index` starts; text.size() past the end.
std::size_t Utf8Offset(std::string_view text, std::size_t index);

// The first `count` code points of text.
std::string_view Utf8Left(std::string_view text, std::size_t count);

// Text without its last `count` code points (empty when it has no more).
std::string_view Utf8DropLast(std::string_view text, std::size_t count);

// Reads a whole decimal 32-bit integer, optionally signed and surrounded by blanks.
// Nothing when the text holds anything else or the value does not fit.
std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace kovarine
