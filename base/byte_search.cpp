#include "base/byte_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define KOVARINE_SSE2 1
#endif

namespace kovarine {
namespace {

// The needles' shared facts, once checked.
struct Needles {
  std::span<const std::string_view> all;
  std::size_t length = 0;
  std::size_t probe = 0;  // clamped to the needles' last byte
  // The distinct first bytes and probe bytes of the needles, which the steps look for.
  char firsts[kMaxNeedles] = {};
  std::size_t firstCount = 0;
  char probes[kMaxNeedles] = {};
  std::size_t probeCount = 0;

  // The first needle that stands at `at` (whose bytes lie in haystack), or nothing.
  std::optional<BytesFound> At(std::string_view haystack, std::size_t at) const {
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (haystack[at] == all[i][0] && std::memcmp(haystack.data() + at, all[i].data(), length) == 0) {
        return BytesFound{i, at};
      }
    }
    return std::nullopt;
  }
};

std::optional<Needles> Check(std::span<const std::string_view> needles, std::size_t probe) {
  if (needles.empty() || needles.size() > kMaxNeedles || needles[0].empty()) return std::nullopt;
  for (const std::string_view needle : needles) {
    if (needle.size() != needles[0].size()) return std::nullopt;
  }
  const std::size_t length = needles[0].size();
  Needles checked{needles, length, probe < length ? probe : length - 1};
  auto add = [](char (&bytes)[kMaxNeedles], std::size_t& count, char byte) {
    if (std::find(bytes, bytes + count, byte) == bytes + count) bytes[count++] = byte;
  };
  for (const std::string_view needle : needles) {
    add(checked.firsts, checked.firstCount, needle[0]);
    add(checked.probes, checked.probeCount, needle[checked.probe]);
  }
  return checked;
}

// Runs step(at) for at = start, start + kWidth, ... while the kWidth places from at, and their
// probe bytes, lie in the haystack; a step answers for its kWidth places. The places after the
// last step are compared one by one.
template <std::size_t kWidth, typename Step>
std::optional<BytesFound> Search(std::string_view haystack, const Needles& needles, std::size_t start, Step step) {
  if (needles.length > haystack.size() || start > haystack.size() - needles.length) return std::nullopt;
  const std::size_t last = haystack.size() - needles.length;  // the last place a needle fits
  std::size_t at = start;
  for (; last - at + 1 >= kWidth; at += kWidth) {
    if (const auto found = step(at)) return found;
  }
  for (; at <= last; ++at) {
    if (const auto found = needles.At(haystack, at)) return found;
  }
  return std::nullopt;
}

std::uint64_t WordAt(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;

// A word whose high bit is set in every byte that is zero in x (and in some bytes just above a
// zero byte, which the comparison then rejects).
std::uint64_t ZeroBytes(std::uint64_t x) { return (x - kOnes) & ~x & (kOnes << 7); }

}  // namespace

std::optional<BytesFound> FindAnyBytesInWords(std::string_view haystack, std::span<const std::string_view> needles,
                                              std::size_t start, std::size_t probe) {
  const auto checked = Check(needles, probe);
  if (!checked) return std::nullopt;
  const Needles& n = *checked;
  return Search<8>(haystack, n, start, [&](std::size_t at) -> std::optional<BytesFound> {
    const std::uint64_t here = WordAt(haystack.data() + at);
    const std::uint64_t there = WordAt(haystack.data() + at + n.probe);
    std::uint64_t firsts = 0;
    std::uint64_t probes = 0;
    for (std::size_t i = 0; i < n.firstCount; ++i) firsts |= ZeroBytes(here ^ (kOnes * static_cast<unsigned char>(n.firsts[i])));
    for (std::size_t i = 0; i < n.probeCount; ++i) probes |= ZeroBytes(there ^ (kOnes * static_cast<unsigned char>(n.probes[i])));
    if ((firsts & probes) == 0) return std::nullopt;
    // Marks say only that one of these places may hold a needle: each is compared in turn.
    for (std::size_t i = at; i < at + 8; ++i) {
      if (const auto found = n.At(haystack, i)) return found;
    }
    return std::nullopt;
  });
}

std::optional<BytesFound> FindAnyBytes(std::string_view haystack, std::span<const std::string_view> needles,
                                       std::size_t start, std::size_t probe) {
#if defined(KOVARINE_SSE2)
  const auto checked = Check(needles, probe);
  if (!checked) return std::nullopt;
  const Needles& n = *checked;
  __m128i firstBytes[kMaxNeedles];
  __m128i probeBytes[kMaxNeedles];
  for (std::size_t i = 0; i < n.firstCount; ++i) firstBytes[i] = _mm_set1_epi8(n.firsts[i]);
  for (std::size_t i = 0; i < n.probeCount; ++i) probeBytes[i] = _mm_set1_epi8(n.probes[i]);
  // The places from `at` on where a first byte and a probe byte stand, one bit each.
  auto marksAt = [&](std::size_t at) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(haystack.data() + at));
    const __m128i there = _mm_loadu_si128(reinterpret_cast<const __m128i*>(haystack.data() + at + n.probe));
    __m128i firsts = _mm_cmpeq_epi8(here, firstBytes[0]);
    for (std::size_t i = 1; i < n.firstCount; ++i) firsts = _mm_or_si128(firsts, _mm_cmpeq_epi8(here, firstBytes[i]));
    __m128i probes = _mm_cmpeq_epi8(there, probeBytes[0]);
    for (std::size_t i = 1; i < n.probeCount; ++i) probes = _mm_or_si128(probes, _mm_cmpeq_epi8(there, probeBytes[i]));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_and_si128(firsts, probes)));
  };
  return Search<32>(haystack, n, start, [&](std::size_t at) -> std::optional<BytesFound> {
    // Bit i stands for the place at + i: the lowest marked place that holds a needle wins.
    for (std::uint32_t marks = marksAt(at) | marksAt(at + 16) << 16; marks != 0; marks &= marks - 1) {
      if (const auto found = n.At(haystack, at + static_cast<std::size_t>(std::countr_zero(marks)))) return found;
    }
    return std::nullopt;
  });
#else
  return FindAnyBytesInWords(haystack, needles, start, probe);
#endif
}

std::size_t FindBytes(std::string_view haystack, std::string_view needle, std::size_t start, std::size_t probe) {
  if (needle.empty()) return start <= haystack.size() ? start : std::string_view::npos;
  const auto found = FindAnyBytes(haystack, std::span<const std::string_view>(&needle, 1), start, probe);
  return found ? found->at : std::string_view::npos;
}

}  // namespace kovarine
