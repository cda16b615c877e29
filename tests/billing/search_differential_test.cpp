// The indexed searches against plain byte searches of the same text: every search and every
// load gives the same result on awkward texts (reports out of order, repeated, stale, too close
// together, cut short), and a hostile text costs searches in proportion to its length.
#include <gtest/gtest.h>

#include <random>

#include "billing/loaders.h"
#include "billing/log_reader.h"
#include "tests/billing/block_builder.h"
#include "tests/billing/same_tables.h"

namespace kovarine {
namespace {

using test::Block;
using test::Column;
using test::ExpectSameTables;
using test::DailyReports;
using test::Usage;

SearchText Plain(const LogText& text) { return SearchText{text.bytes()}; }

// Reports of March to May 2000 in a shuffled order, some repeated, with blocks of 1999 among them.
std::string ShuffledReports(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::string> blocks;
  for (int month = 3; month <= 5; ++month) {
    for (int day = 1; day <= 28; day += 3) {
      blocks.push_back(Block({2000, month, day}, Usage(day, day * 10), Usage(day, day * 20), Usage(day, day * 5)));
    }
  }
  blocks.push_back(Block({1999, 12, 31}, Usage(1, 1), Usage(2, 2), Usage(3, 3)));
  for (int i = 0; i < 8; ++i) blocks.push_back(blocks[random() % blocks.size()]);
  std::shuffle(blocks.begin(), blocks.end(), random);
  std::string text;
  for (const std::string& block : blocks) text += block;
  return text;
}

struct AwkwardText {
  std::string name;
  std::string bytes;
};

std::vector<AwkwardText> AwkwardTexts() {
  const std::string daily = DailyReports({1999, 11, 20}, {2000, 3, 5});
  const std::string block = Block({2000, 3, 5}, Usage(1, 1), Usage(2, 2), Usage(3, 3));
  const std::string bad = Block({2000, 3, 6}, Usage(1, 1), Column{"", "1x", "2分"}, Usage(3, 3));
  std::vector<AwkwardText> texts = {
      {"daily reports", daily},
      {"shuffled with repeats and stale blocks", ShuffledReports(1)},
      {"shuffled again", ShuffledReports(2)},
      {"a stale month after the newer ones", daily + DailyReports({1999, 12, 1}, {1999, 12, 5})},
      {"headers nearer than the stride", block.substr(0, 90) + block.substr(0, 300) + block + block},
      {"headers in mid-line and a cut last block", "x" + block + "yy" + bad + block.substr(0, 150)},
      {"an opening inside an opening", std::string(HeadOpening().substr(0, 10)) + block.substr(0, 20) + block},
      {"columns that do not parse", bad + bad + block + bad},
      {"header at the very end", daily + block.substr(0, 74)},
      {"headers that each have a key of their own", test::DistinctHeaders(120)},
      {"distinct headers among reports", daily + test::DistinctHeaders(60) + block + test::DistinctHeaders(3)},
  };
  return texts;
}

TEST(SearchDifferential, EverySearchMatchesThePlainByteSearch) {
  for (const AwkwardText& awkward : AwkwardTexts()) {
    SCOPED_TRACE(awkward.name);
    const LogText text(awkward.bytes);
    std::vector<std::string> keys;
    for (int year = 1999; year <= 2001; ++year) keys.push_back(MakeYearKey(Date{year, 1, 1}));
    for (Date month{1999, 9, 1}; month <= Date{2000, 7, 1}; month = AddMonths(month, 1)) {
      for (int column = 0; column < 3; ++column) keys.push_back(MakeHeadKey(month, column));
    }
    keys.push_back(std::string(HeadOpening()) + "  ");  // a length the index does not hold
    // Keys read off the text itself, of headers near its start, middle and end.
    const std::vector<std::size_t> openings = HeadOpenings(awkward.bytes);
    for (const std::size_t i : {std::size_t{0}, openings.size() / 2, openings.size() - 1}) {
      if (i >= openings.size()) continue;
      for (const std::size_t length : {kYearKeyBytes, kMonthKeyBytes}) keys.push_back(awkward.bytes.substr(openings[i], length));
    }
    const std::size_t size = awkward.bytes.size();
    // Starts at, just after and just before every opening, and at both ends.
    std::vector<std::size_t> starts = {0, size, size + 1};
    for (const std::size_t at : openings) {
      starts.insert(starts.end(), {at, at + 1, at > 0 ? at - 1 : 0});
    }
    for (const std::string& key : keys) {
      for (const std::size_t start : starts) {
        for (const std::size_t cut : {size, size / 2}) {
          ASSERT_EQ(FindKey(text.IndexedView().Cut(cut), start, key), FindKey(Plain(text).Cut(cut), start, key))
              << "start " << start << " cut " << cut;
          ASSERT_EQ(FindLastKey(start, text.IndexedView().Cut(cut), key), FindLastKey(start, Plain(text).Cut(cut), key))
              << "start " << start << " cut " << cut;
        }
      }
    }
  }
}

TEST(SearchDifferential, EveryLoadMatchesTheLoadWithPlainByteSearches) {
  for (const AwkwardText& awkward : AwkwardTexts()) {
    SCOPED_TRACE(awkward.name);
    const LogText text(awkward.bytes);
    for (int year = 1999; year <= 2000; ++year) {
      for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
        const Date d{year, month, 15};
        RecordTable indexed;
        RecordTable plain;
        LoadMonth(text.IndexedView(), d, indexed);
        LoadMonth(Plain(text), d, plain);
        ExpectSameTables(indexed, plain);
        indexed = RecordTable{};
        plain = RecordTable{};
        LoadYear(text.IndexedView(), d, indexed);
        LoadYear(Plain(text), d, plain);
        ExpectSameTables(indexed, plain);
      }
    }
  }
}

// N copies of one block whose middle column's calls cell does not parse: the month of that
// column fails at every block, and each failure resumes the search one stride on.
TEST(SearchDifferential, AHostileTextCostsSearchesInProportionToItsLength) {
  const std::string hostile = Block({2000, 3, 6}, Usage(1, 1), Column{"", "1x", "2分"}, Usage(3, 3));
  for (const int copies : {500, 4000}) {
    SCOPED_TRACE(copies);
    std::string bytes;
    for (int i = 0; i < copies; ++i) bytes += hostile;
    const LogText text(bytes);
    for (const Date& d : {Date{2000, 2, 1}, Date{2000, 3, 1}, Date{2000, 1, 1}}) {
      SearchCount searched;
      SearchText view = text.IndexedView();
      view.searched = &searched;
      RecordTable indexed;
      LoadMonth(view, d, indexed);
      LoadYear(view, d, indexed);
      // A few key comparisons per block, far less than the block itself.
      EXPECT_LE(searched.bytes, bytes.size() / 4) << FormatIsoDate(d);
    }
    RecordTable indexed;
    RecordTable plain;
    LoadMonth(text.IndexedView(), {2000, 2, 1}, indexed);
    LoadMonth(Plain(text), {2000, 2, 1}, plain);
    ExpectSameTables(indexed, plain);
    EXPECT_EQ(indexed.DatCount, 0);  // column 1 never parses, and no later block shows February
  }
}

}  // namespace
}  // namespace kovarine
