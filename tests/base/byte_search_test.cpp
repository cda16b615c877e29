// The 16-byte and the 8-byte searches against std::string_view::find: for one needle and for
// several, the same answer for every start and every probe, on texts made of few letters (many
// near matches), at both ends of the text and around the steps' bounds.
#include "base/byte_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kovarine {
namespace {

using Search = std::optional<BytesFound> (*)(std::string_view, std::span<const std::string_view>, std::size_t,
                                             std::size_t);

struct Searcher {
  const char* name;
  Search search;
};
constexpr Searcher kSearchers[] = {{"FindAnyBytes", FindAnyBytes}, {"FindAnyBytesInWords", FindAnyBytesInWords}};

// What the searches must answer: the least position at which std::string_view::find finds one of
// the needles, and the first needle found there.
std::optional<BytesFound> Expected(std::string_view haystack, const std::vector<std::string_view>& needles, std::size_t start) {
  std::optional<BytesFound> best;
  for (std::size_t i = 0; i < needles.size(); ++i) {
    const std::size_t at = haystack.find(needles[i], start);
    if (at != std::string_view::npos && (!best || at < best->at)) best = BytesFound{i, at};
  }
  return best;
}

// Every start from 0 to one past the end and every probe (one past the needles' end too).
void ExpectFindsAsFind(std::string_view haystack, const std::vector<std::string_view>& needles) {
  for (std::size_t start = 0; start <= haystack.size() + 1; ++start) {
    const auto expected = Expected(haystack, needles, start);
    for (std::size_t probe = 0; probe <= needles[0].size(); ++probe) {
      for (const Searcher& searcher : kSearchers) {
        const auto found = searcher.search(haystack, needles, start, probe);
        ASSERT_EQ(found.has_value(), expected.has_value()) << searcher.name << " start " << start << " probe " << probe;
        if (!found) continue;
        ASSERT_EQ(found->at, expected->at) << searcher.name << " start " << start << " probe " << probe;
        ASSERT_EQ(found->needle, expected->needle) << searcher.name << " start " << start << " probe " << probe;
      }
      if (needles.size() == 1) {
        ASSERT_EQ(FindBytes(haystack, needles[0], start, probe), haystack.find(needles[0], start)) << "start " << start;
      }
    }
  }
}

TEST(ByteSearch, EdgeCasesFindWhatFindFinds) {
  const std::string sixteen = "0123456789abcdef";
  const struct {
    const char* name;
    std::string haystack;
    std::vector<std::string> needles;
  } cases[] = {
      {"empty text", "", {"a"}},
      {"needle longer than the text", "ab", {"abc"}},
      {"needle is the text", sixteen, {sixteen}},
      {"match at the very end", std::string(40, 'a') + "xyz", {"xyz"}},
      {"match across the last whole step", std::string(13, 'a') + "xyz" + std::string(17, 'a'), {"xyz"}},
      {"match only in the bytes after the last step", std::string(31, 'b') + "ab", {"ab"}},
      {"first byte everywhere, no match", std::string(100, 'a'), {"ab"}},
      {"overlapping matches", std::string(35, 'a'), {"aaa"}},
      {"bytes above 0x7f", "\x97\x98\x97\x70\x94\x4e\x97\x98\x97\x70\x94\x4e\x8c\x8e", {"\x97\x70\x94\x4e\x8c"}},
      {"a zero byte beside the needle's", std::string("\x01\x00\x01\x00\x00\x01x", 7) + std::string(20, '\0') + "\x01\x02",
       {std::string("\x01\x02", 2)}},
      {"the later needle first", std::string(20, '.') + "yb" + std::string(20, '.') + "xa", {"xa", "yb"}},
      {"needles with other first bytes", std::string(17, '.') + "q1" + std::string(3, '.') + "p2", {"p2", "q1", "r3"}},
      {"needles that differ in the probe only", std::string(30, 'k') + "k2k" + "k1k", {"k1k", "k2k", "k3k"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectFindsAsFind(c.haystack, std::vector<std::string_view>(c.needles.begin(), c.needles.end()));
  }
  EXPECT_EQ(FindBytes("abc", "", 2, 0), 2u);
  EXPECT_EQ(FindBytes("abc", "", 4, 0), std::string_view::npos);
}

TEST(ByteSearch, NeedlesOfOtherLengthsOrTooManyFindNothing) {
  const std::string_view text = "abcabc";
  const std::vector<std::vector<std::string_view>> refused = {
      {}, {""}, {"ab", "abc"}, {"a", "b", "c", "a", "b"}};
  for (const auto& needles : refused) {
    for (const Searcher& searcher : kSearchers) EXPECT_FALSE(searcher.search(text, needles, 0, 0)) << searcher.name;
  }
}

TEST(ByteSearch, RandomTextsOfFewLettersFindWhatFindFinds) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    // Two or three letters, among them bytes that differ from each other by one bit or a borrow.
    const std::string letters = round % 2 == 0 ? std::string("ab") : std::string("\x00\x01\x80", 3);
    std::string haystack(random() % 90, ' ');
    for (char& byte : haystack) byte = letters[random() % letters.size()];
    const std::size_t length = 1 + random() % 12;
    std::vector<std::string> needles(1 + random() % kMaxNeedles);
    for (std::string& needle : needles) {
      if (random() % 2 == 0 && haystack.size() >= length) {
        needle = haystack.substr(random() % (haystack.size() - length + 1), length);  // one that is there
      } else {
        needle.resize(length);
        for (char& byte : needle) byte = letters[random() % letters.size()];
      }
    }
    ExpectFindsAsFind(haystack, std::vector<std::string_view>(needles.begin(), needles.end()));
  }
}

}  // namespace
}  // namespace kovarine
