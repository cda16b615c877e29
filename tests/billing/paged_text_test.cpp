// The paged text's own answers against the bytes it was read from: its key table for every
// month and year key a header can carry, its plain search through the files for any other
// key, the bytes it reads back or keeps, and the text extended by appended bytes; over buffer
// sizes that end inside keys and characters.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "billing/key_table.h"
#include "billing/paged_text.h"
#include "billing/report_format.h"
#include "tests/billing/block_builder.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

// The plain answers the table and the search are held to.
std::optional<std::size_t> PlainFirst(std::string_view bytes, std::string_view key, std::size_t start, std::size_t end) {
  const std::size_t at = bytes.substr(0, end).find(key, start);
  return at == std::string_view::npos ? std::nullopt : std::optional<std::size_t>(at);
}

std::optional<std::size_t> PlainLast(std::string_view bytes, std::string_view key, std::size_t start, std::size_t end) {
  std::optional<std::size_t> last;
  while (const auto at = PlainFirst(bytes, key, start, end)) {
    last = at;
    start = *at + key.size();
  }
  return last;
}

std::string Report(const Date& day, int minutes) {
  return test::Block(day, test::Usage(1, minutes), test::Usage(2, minutes), test::Usage(3, minutes));
}

// Blocks of two years of daily reports with the same months two-digit years apart (1999 and
// 2099 share their keys), headers whose months do not follow one another, and stray openings,
// two of them less than a line apart.
std::string MixedText() {
  std::string text = "x\r\n" + std::string(HeadOpening().substr(0, 11));
  for (int month = 0; month < 4; ++month) {
    for (int day = 1; day <= 28; day += 3) text += Report(AddMonths(Date{1999, 11, day}, month), day);
  }
  text += test::DistinctHeaders(40);
  text += Report(Date{2099, 12, 3}, 3);
  // Three openings 40 bytes apart, the middle one with a year key of its own, the last a block's.
  text += std::string(HeadOpening()) + std::string(12, ' ');
  text += MakeYearKey(Date{1955, 1, 1}) + std::string(6, ' ');
  text += Report(Date{2000, 2, 20}, 4);
  text += HeadOpening();
  return text;
}

// Where the table knows an answer, it is the plain one.
void ExpectKnownAs(const KeyTable::Answer& known, const std::optional<std::size_t>& plain) {
  if (known) {
    EXPECT_EQ(*known, plain);
  }
}

std::vector<std::string> KeysOf(std::string_view bytes) {
  std::vector<std::string> keys;
  for (const Date month : {Date{1999, 10, 1}, Date{1999, 12, 1}, Date{2000, 1, 1}, Date{2000, 2, 1}, Date{1999, 7, 1},
                           Date{1955, 1, 1}}) {
    for (int column = 0; column < 3; ++column) keys.push_back(MakeHeadKey(month, column));
    keys.push_back(MakeYearKey(month));
  }
  // Keys the table knows nothing of: a header of months that do not follow one another, a cut
  // key, a line end and a character's second byte with the next character's first.
  keys.push_back(std::string(bytes.substr(bytes.find(test::DistinctHeaders(40).substr(0, 74)), 74)));
  keys.push_back(MakeHeadKey(Date{1999, 12, 1}, 2).substr(0, 50));
  keys.push_back("\r\n");
  keys.push_back(std::string(HeadOpening().substr(1, 3)));
  return keys;
}

// Every search of the text read with these sizes, and the bytes it reads back, as the plain ones.
void ExpectSearchesAsPlain(const std::string& bytes, const std::vector<PagedText::Part>& parts,
                           PagedText::Sizes sizes, std::mt19937& random) {
  const std::vector<std::string> keys = KeysOf(bytes);
  const auto text = PagedText::Read(platform::RealFileAccess(), parts, sizes);
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->size(), bytes.size());
  EXPECT_TRUE(text->HasOpening());
  EXPECT_EQ(text->Tail(), std::string_view(bytes).substr(bytes.size() - 300));
  for (int trial = 0; trial < 300; ++trial) {
    const std::string& key = keys[random() % keys.size()];
    const std::size_t start = random() % (bytes.size() + 2);
    const std::size_t end = start + random() % (bytes.size() + 2 - start);
    SCOPED_TRACE("key " + std::to_string(&key - keys.data()) + " in [" + std::to_string(start) + ", " +
                 std::to_string(end) + ")");
    const auto plain = PlainFirst(bytes, key, start, end);
    EXPECT_EQ(text->Find(key, start, end), plain);
    ExpectKnownAs(text->keys().First(key, start, end), plain);
    ExpectKnownAs(text->keys().Last(key, start, end), PlainLast(bytes, key, start, end));
    std::string scratch;
    const std::string_view read = text->Bytes(start, kRecordBytes, end, scratch);
    const std::string_view cut = std::string_view(bytes).substr(0, end);
    EXPECT_EQ(read, cut.substr(std::min(start, cut.size()), kRecordBytes));
  }
}

TEST(PagedText, AnswersEverySearchAsThePlainOneThroughAnyBufferSize) {
  const std::string bytes = MixedText();
  test::TempDir dir;
  // Three files: cut inside a block and inside a header.
  const std::size_t cuts[] = {0, 1500, bytes.find(HeadOpening(), 5000) + 30, bytes.size()};
  std::vector<PagedText::Part> parts;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "part" + std::to_string(i);
    dir.Write(name, std::string_view(bytes).substr(cuts[i], cuts[i + 1] - cuts[i]));
    parts.push_back({dir.File(name), cuts[i + 1] - cuts[i]});
  }
  std::mt19937 random(7);
  const std::size_t chunks[] = {1, 2, 73, 74, 75, 1000, std::size_t{1} << 20};
  // Each buffer size in one pass, and in three ranges that end anywhere.
  for (const std::size_t chunk : chunks) {
    for (const std::size_t threads : {std::size_t{1}, std::size_t{3}}) {
      SCOPED_TRACE("chunk " + std::to_string(chunk) + ", threads " + std::to_string(threads));
      ExpectSearchesAsPlain(bytes, parts, {chunk, 300, threads, 1 + chunk % 4000}, random);
    }
  }
}

// Two ranges whose boundary falls on every byte from 80 before a header to 80 after it: every
// key is found as the plain search finds it, none twice.
TEST(PagedText, RangesThatEndAnywhereInAHeaderFindEveryKeyOnce) {
  const std::string reports = Report(Date{1999, 12, 5}, 1) + Report(Date{2000, 1, 5}, 2) + Report(Date{2000, 2, 5}, 3);
  const std::size_t header = reports.find(HeadOpening(), 1);  // the second report's
  test::TempDir dir;
  for (std::size_t after = 0; after <= 160; ++after) {
    // The boundary lies at half the text: the header at reports.size() + header, the boundary
    // `after` - 80 bytes after it.
    const std::string bytes = std::string(reports.size(), 'x') + reports + std::string(2 * header + 2 * after - 160, 'y');
    SCOPED_TRACE("boundary " + std::to_string(after) + " - 80 bytes after the header");
    dir.Write("usage.log", bytes);
    const auto text = PagedText::Read(platform::RealFileAccess(), {{dir.File("usage.log"), bytes.size()}}, {7, 128, 2, 1});
    ASSERT_NE(text, nullptr);
    for (const Date month : {Date{1999, 12, 1}, Date{2000, 1, 1}, Date{2000, 2, 1}}) {
      const std::string key = MakeHeadKey(month, 2);
      ExpectKnownAs(text->keys().First(key, 0, bytes.size()), PlainFirst(bytes, key, 0, bytes.size()));
      ExpectKnownAs(text->keys().Last(key, 0, bytes.size()), PlainLast(bytes, key, 0, bytes.size()));
      ExpectKnownAs(text->keys().First(MakeYearKey(month), 0, bytes.size()), PlainFirst(bytes, MakeYearKey(month), 0, bytes.size()));
    }
  }
}

TEST(PagedText, KnowsEveryMonthKeyAndTheFirstOfEveryYearKey) {
  const std::string bytes = MixedText();
  test::TempDir dir;
  dir.Write("usage.log", bytes);
  const auto text = PagedText::Read(platform::RealFileAccess(), {{dir.File("usage.log"), bytes.size()}}, {});
  ASSERT_NE(text, nullptr);
  for (const std::string& key : KeysOf(bytes)) {
    const bool month = MonthKeyOf(key).has_value() && key.size() == 74;
    const bool year = YearKeyOf(key).has_value() && key.size() == 34;
    EXPECT_EQ(text->keys().First(key, 0, bytes.size()).has_value(), month || year);
    EXPECT_EQ(text->keys().Last(key, 0, bytes.size()).has_value(), month);
  }
  // The two-digit years: 1999's and 2099's months are one key.
  EXPECT_EQ(MonthKeyOf(MakeHeadKey(Date{2099, 12, 1}, 0)), MonthKeyOf(MakeHeadKey(Date{1999, 12, 1}, 0)));
  EXPECT_EQ(MonthKeyOf(MakeHeadKey(Date{2000, 1, 1}, 1)), MonthKeyOf(MakeHeadKey(Date{1999, 12, 1}, 0)));
  EXPECT_FALSE(YearKeyOf(MakeHeadKey(Date{1999, 12, 1}, 0).substr(0, 33)).has_value());
}

TEST(PagedText, AnExtendedTextAnswersAsItsBytesAndTheShorterOneAsBefore) {
  const std::string bytes = MixedText();
  const std::string more = Report(Date{2000, 1, 28}, 5) + Report(Date{2000, 2, 2}, 7);
  test::TempDir dir;
  dir.Write("usage.log", bytes + more);
  // Appended at every place in the last header, in its key and after it.
  for (const std::size_t split : {bytes.size() - 40, bytes.size() - 20, bytes.size(), bytes.size() + 30}) {
    SCOPED_TRACE("split " + std::to_string(split));
    const std::string all = bytes + more;
    const auto shorter = PagedText::Read(platform::RealFileAccess(), {{dir.File("usage.log"), split}}, {64, 200});
    ASSERT_NE(shorter, nullptr);
    const auto longer = shorter->Extended(std::string_view(all).substr(split));
    EXPECT_FALSE(shorter->IsLongest());
    EXPECT_EQ(longer->size(), all.size());
    EXPECT_EQ(longer->Tail(), std::string_view(all).substr(all.size() - longer->Tail().size()));
    for (const std::string& key : KeysOf(bytes)) {
      for (const std::size_t start : {std::size_t{0}, split - 100, split}) {
        ExpectKnownAs(longer->keys().First(key, start, all.size()), PlainFirst(all, key, start, all.size()));
        ExpectKnownAs(shorter->keys().First(key, start, split), PlainFirst(all, key, start, split));
        ExpectKnownAs(longer->keys().Last(key, start, all.size()), PlainLast(all, key, start, all.size()));
      }
    }
  }
}

TEST(PagedText, AFileThatDoesNotOpenReadsNothing) {
  test::TempDir dir;
  EXPECT_EQ(PagedText::Read(platform::RealFileAccess(), {{dir.File("absent.log"), 10}}, {}), nullptr);
}

}  // namespace
}  // namespace kovarine
