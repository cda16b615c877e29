// A search for a byte string in a longer one, for the scans of the billing text, that looks at
// 16 bytes a step (8 where no vector instructions are known): the C library's search is a byte
// loop on some systems (msvcrt's memchr, under Wine too), and glibc's slows to a crawl on a text
// full of the needle's first byte (a file of nothing but block headers). A step marks the places
// where both the needle's first byte and its byte at `probe` stand, and compares the needle only
// there, so a text in which that pair is rare costs the same per byte whatever else it holds.
#pragma once

#include <cstddef>
#include <string_view>

namespace kovarine {

// The first position p >= start at which needle stands in haystack, or std::string_view::npos:
// always std::string_view::find(needle, start)'s answer. `probe` is the needle's byte that the
// steps look at beside its first (clamped to its last); the answer does not depend on it, the
// speed does: choose a byte that is rare at that distance from the first one.
std::size_t FindBytes(std::string_view haystack, std::string_view needle, std::size_t start, std::size_t probe);

// The same in 8-byte words of plain C++: what FindBytes does where it knows no vector
// instructions, here for the tests to hold it to the same answers on every machine.
std::size_t FindBytesInWords(std::string_view haystack, std::string_view needle, std::size_t start, std::size_t probe);

}  // namespace kovarine
