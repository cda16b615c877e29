// A search for byte strings in a longer one, for the scans of the billing text, that looks at
// 16 bytes a step (8 where no vector instructions are known): the C library's search is a byte
// loop on some systems (msvcrt's memchr, under Wine too), and glibc's slows to a crawl on a text
// full of the needle's first byte (a file of nothing but block headers). A step marks the places
// where a needle's first byte and a needle's byte at `probe` stand, and compares the needles
// only there, so a text in which those pairs are rare costs the same per byte whatever else it
// holds. Several needles of one length are looked for in one pass.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kovarine {

// The needles FindAnyBytes takes at most.
inline constexpr std::size_t kMaxNeedles = 4;

struct BytesFound {
  std::size_t needle = 0;  // index into the needles
  std::size_t at = 0;      // position in the haystack
};

// The first position p >= start at which one of the needles stands, and that needle; nothing
// when none stands anywhere from start. The needles are 1 to kMaxNeedles non-empty strings of
// one length (nothing is found otherwise); `probe` is the position in them that the steps look
// at beside the first byte (clamped to the last). The answer does not depend on the probe, the
// speed does: choose one whose bytes are rare at that distance from the first.
std::optional<BytesFound> FindAnyBytes(std::string_view haystack, std::span<const std::string_view> needles,
                                       std::size_t start, std::size_t probe);

// The first position p >= start at which needle stands, or std::string_view::npos: always
// std::string_view::find(needle, start)'s answer, the empty needle included.
std::size_t FindBytes(std::string_view haystack, std::string_view needle, std::size_t start, std::size_t probe);

// FindAnyBytes in 8-byte words of plain C++: what it does where it knows no vector
// instructions, here for the tests to hold it to the same answers on every machine.
std::optional<BytesFound> FindAnyBytesInWords(std::string_view haystack, std::span<const std::string_view> needles,
                                              std::size_t start, std::size_t probe);

}  // namespace kovarine
