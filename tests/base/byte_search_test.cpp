// The 16-byte and the 8-byte search against std::string_view::find: the same answer for every
// start and every probe, on texts made of few letters (many near matches), at both ends of the
// text and around the steps' bounds.
#include "base/byte_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kovarine {
namespace {

using Search = std::size_t (*)(std::string_view, std::string_view, std::size_t, std::size_t);

struct Searcher {
  const char* name;
  Search search;
};
constexpr Searcher kSearchers[] = {{"FindBytes", FindBytes}, {"FindBytesInWords", FindBytesInWords}};

// Every start from 0 to one past the end and every probe (one past the needle's end too).
void ExpectFindsAsFind(std::string_view haystack, std::string_view needle) {
  for (const Searcher& searcher : kSearchers) {
    for (std::size_t start = 0; start <= haystack.size() + 1; ++start) {
      for (std::size_t probe = 0; probe <= needle.size(); ++probe) {
        ASSERT_EQ(searcher.search(haystack, needle, start, probe), haystack.find(needle, start))
            << searcher.name << " start " << start << " probe " << probe << " needle '" << needle << "'";
      }
    }
  }
}

TEST(ByteSearch, EdgeCasesFindWhatFindFinds) {
  const std::string sixteen = "0123456789abcdef";
  const struct {
    const char* name;
    std::string haystack;
    std::string needle;
  } cases[] = {
      {"empty needle", "abc", ""},
      {"empty text", "", "a"},
      {"both empty", "", ""},
      {"needle longer than the text", "ab", "abc"},
      {"needle is the text", sixteen, sixteen},
      {"match at the very end", std::string(40, 'a') + "xyz", "xyz"},
      {"match across the last whole step", std::string(13, 'a') + "xyz" + std::string(17, 'a'), "xyz"},
      {"match only in the bytes after the last step", std::string(31, 'b') + "ab", "ab"},
      {"first byte everywhere, no match", std::string(100, 'a'), "ab"},
      {"overlapping matches", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "aaa"},
      {"bytes above 0x7f", "\x97\x98\x97\x70\x94\x4e\x97\x98\x97\x70\x94\x4e\x8c\x8e", "\x97\x70\x94\x4e\x8c"},
      {"a zero byte beside the needle's", std::string("\x01\x00\x01\x00\x00\x01x", 7) + std::string(20, '\0') + "\x01\x02",
       std::string("\x01\x02", 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectFindsAsFind(c.haystack, c.needle);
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
    std::string needle;
    if (random() % 2 == 0 && !haystack.empty()) {
      const std::size_t at = random() % haystack.size();
      needle = haystack.substr(at, 1 + random() % 20);  // one that is there
    } else {
      needle.resize(1 + random() % 6);
      for (char& byte : needle) byte = letters[random() % letters.size()];
    }
    ExpectFindsAsFind(haystack, needle);
  }
}

}  // namespace
}  // namespace kovarine
