#include "base/byte_search.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define KOVARINE_SSE2 1
#endif

namespace kovarine {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// What every search has in common: the empty needle, a start past the last place the needle fits,
// and the steps' bounds. Calls step(at) for at = start, start + width, ... while the `width` places
// from at, and their probe bytes, lie in the haystack; step returns a position or kNone. The places
// after the last step are compared one by one.
template <std::size_t kWidth, typename Step>
std::size_t Search(std::string_view haystack, std::string_view needle, std::size_t start, Step step) {
  if (needle.empty()) return start <= haystack.size() ? start : kNone;
  if (needle.size() > haystack.size() || start > haystack.size() - needle.size()) return kNone;
  const std::size_t last = haystack.size() - needle.size();  // the last place the needle fits
  std::size_t at = start;
  for (; last - at + 1 >= kWidth; at += kWidth) {
    if (const std::size_t found = step(at); found != kNone) return found;
  }
  for (; at <= last; ++at) {
    if (haystack[at] == needle[0] && haystack.compare(at, needle.size(), needle) == 0) return at;
  }
  return kNone;
}

// The first of the places at, at + 1, ... at + count - 1 where needle stands, or kNone.
std::size_t CompareEach(std::string_view haystack, std::string_view needle, std::size_t at, std::size_t count) {
  for (std::size_t i = at; i < at + count; ++i) {
    if (haystack[i] == needle[0] && haystack.compare(i, needle.size(), needle) == 0) return i;
  }
  return kNone;
}

std::uint64_t WordAt(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// A word whose high bit is set in every byte that is zero in x (and in some bytes just above a
// zero byte, which the comparison then rejects).
std::uint64_t ZeroBytes(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  return (x - kOnes) & ~x & (kOnes << 7);
}

std::size_t ClampedProbe(std::string_view needle, std::size_t probe) {
  return probe < needle.size() ? probe : needle.size() - 1;
}

}  // namespace

std::size_t FindBytesInWords(std::string_view haystack, std::string_view needle, std::size_t start, std::size_t probe) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  const std::size_t k = needle.empty() ? 0 : ClampedProbe(needle, probe);
  const std::uint64_t first = kOnes * static_cast<unsigned char>(needle.empty() ? 0 : needle[0]);
  const std::uint64_t second = kOnes * static_cast<unsigned char>(needle.empty() ? 0 : needle[k]);
  return Search<8>(haystack, needle, start, [&](std::size_t at) {
    const char* bytes = haystack.data() + at;
    if ((ZeroBytes(WordAt(bytes) ^ first) & ZeroBytes(WordAt(bytes + k) ^ second)) == 0) return kNone;
    return CompareEach(haystack, needle, at, 8);
  });
}

std::size_t FindBytes(std::string_view haystack, std::string_view needle, std::size_t start, std::size_t probe) {
#if defined(KOVARINE_SSE2)
  if (needle.empty()) return FindBytesInWords(haystack, needle, start, probe);
  const std::size_t k = ClampedProbe(needle, probe);
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i second = _mm_set1_epi8(needle[k]);
  return Search<16>(haystack, needle, start, [&](std::size_t at) {
    const char* bytes = haystack.data() + at;
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i there = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
    auto marks = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, first), _mm_cmpeq_epi8(there, second))));
    // Bit i stands for the place at + i: the lowest marked place that holds the needle wins.
    for (; marks != 0; marks &= marks - 1) {
      const std::size_t i = at + static_cast<std::size_t>(std::countr_zero(marks));
      if (haystack.compare(i, needle.size(), needle) == 0) return i;
    }
    return kNone;
  });
#else
  return FindBytesInWords(haystack, needle, start, probe);
#endif
}

}  // namespace kovarine
