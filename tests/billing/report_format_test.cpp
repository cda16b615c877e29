#include "billing/report_format.h"

#include <gtest/gtest.h>

#include <vector>

#include "billing/log_reader.h"

#include "tests/billing/block_builder.h"

namespace kovarine {
namespace {

using test::Block;
using test::Column;
using test::Usage;

// A block of January 2000 made on the 15th: November 1999, December 1999, January 2000.
const std::string kJanuaryBlock =
    Block(Date{2000, 1, 15}, Usage(40, 1200), Usage(41, 1300, "20時間コース"), Usage(7, 300));


TEST(HeadKeys, HaveTheirByteLengthsAndTwoDigitYears) {
  EXPECT_EQ(FormatMonthHead(Date{1999, 11, 20}), "  99年11月");
  EXPECT_EQ(FormatMonthHead(Date{2005, 3, 1}), "  05年03月");
  EXPECT_EQ(FormatYearHead(Date{2000, 7, 1}), "  00年");
  // The length counts only after encoding: two blanks, two digits, 年 in two bytes, two digits and
  // 月 in two bytes make 10. The offsets used to patch blocks below rest on this.
  EXPECT_EQ(platform::EncodeCp932(FormatMonthHead(Date{1999, 11, 1})).size(), 10u);
  EXPECT_EQ(MakeHeadKey(Date{1999, 11, 1}, 0).size(), 74u);
  // The 28-byte opening plus the 6 bytes of a year head, so the key stops before column 0's month.
  EXPECT_EQ(MakeYearKey(Date{1999, 1, 1}).size(), 34u);
  EXPECT_EQ(HeadOpening().size(), 28u);
}

TEST(HeadKeys, FindTheBlockFromEachOfItsMonths) {
  const LogText text(std::string(100, 'x') + kJanuaryBlock);
  const SearchText view = text.View();
  struct Case { Date date; int column; };
  for (const Case& c : {Case{{1999, 11, 1}, 0}, Case{{1999, 11, 30}, 0}, Case{{1999, 12, 31}, 1},
                        Case{{2000, 1, 1}, 2}, Case{{2000, 1, 31}, 2}}) {
    SCOPED_TRACE(FormatIsoDate(c.date));
    EXPECT_EQ(FindKey(view, 0, MakeHeadKey(c.date, c.column)), 100u);
  }
  // January as the middle column belongs to a block made in February, so the same month with
  // another column gives a key that isn't in this text.
  EXPECT_FALSE(FindKey(view, 0, MakeHeadKey(Date{2000, 1, 1}, 1)));
  EXPECT_FALSE(FindKey(view, 101, MakeHeadKey(Date{2000, 1, 1}, 2)));
  // The year key sees the first column's year only: this block opens with November 1999, so 1999
  // finds it and 2000 does not, although its last column is January 2000.
  EXPECT_EQ(FindKey(view, 0, MakeYearKey(Date{1999, 1, 1})), 100u);
  EXPECT_FALSE(FindKey(view, 0, MakeYearKey(Date{2000, 1, 1})));
}

TEST(HeadKeys, MatchAHeaderInMidLineAndRespectACut) {
  const LogText text("garbage on the same line " + kJanuaryBlock);
  const SearchText view = text.View();
  const std::string key = MakeHeadKey(Date{2000, 1, 1}, 2);
  // The text before the block is 25 bytes long, so the header begins at 25 without a line break
  // before it.
  EXPECT_EQ(FindKey(view, 0, key), 25u);
  EXPECT_EQ(FindKey(view.Cut(25 + key.size()), 0, key), 25u);
  // A match must lie wholly inside the cut: with room for the whole key it is found, and one byte
  // less loses it.
  EXPECT_FALSE(FindKey(view.Cut(25 + key.size() - 1), 0, key));
}

TEST(FindLastKey, ReturnsTheLastOccurrenceFromAnyStart) {
  const LogText text(kJanuaryBlock + kJanuaryBlock + "..." + kJanuaryBlock);
  const SearchText view = text.View();
  const std::string key = MakeHeadKey(Date{2000, 1, 1}, 2);
  // Two blocks and the three dots come before the third block. A start equal to this offset still
  // finds it, one byte further does not.
  const std::size_t p3 = 2 * kJanuaryBlock.size() + 3;
  for (const std::size_t start : {std::size_t{0}, std::size_t{1}, kJanuaryBlock.size(), p3}) {
    EXPECT_EQ(FindLastKey(start, view, key), p3) << start;
  }
  EXPECT_FALSE(FindLastKey(p3 + 1, view, key));
  EXPECT_FALSE(FindLastKey(0, view, MakeHeadKey(Date{2000, 2, 1}, 2)));
}

// The byte a plain search of keys looks at beside their first: a number's last digit, where all
// of them have one digit if they can, the last such place.
TEST(KeyProbes, StandWhereTheKeysShareADigitOrAtTheirLastDigit) {
  const auto probeOf = [](const std::vector<std::string>& keys) {
    const std::vector<std::string_view> views(keys.begin(), keys.end());
    return KeysProbe(views);
  };
  const auto monthKeys = [](const Date& d) { return std::vector{MakeHeadKey(d, 2), MakeHeadKey(d, 1), MakeHeadKey(d, 0)}; };
  const struct {
    const char* name;
    std::vector<std::string> keys;
    std::size_t probe;
  } cases[] = {
      {"one month key: column 2's last month digit", {MakeHeadKey({2029, 11, 1}, 2)}, 71},
      {"one year key: its last year digit", {MakeYearKey({2029, 1, 1})}, 31},
      {"November 2029's three keys: the last digit of column 1's year", monthKeys({2029, 11, 1}), 49},
      {"January 2030's three keys: the last digit of column 2's year", monthKeys({2030, 1, 1}), 67},
      {"no digits: the last byte", {std::string(HeadOpening())}, HeadOpening().size() - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(probeOf(c.keys), c.probe);
    if (c.keys.size() == 1) {
      EXPECT_EQ(KeyProbe(c.keys[0]), c.probe);
    }
  }
}

TEST(GetRecord, ParsesTheThreeColumns) {
  struct Case { int column; bool isFinal; Date date; std::string plan; int calls; int minutes; };
  // The two past months come out as final and dated the 1st, while the current month is not final
  // and takes the day the block was made.
  const Case cases[] = {
      {0, true, {1999, 11, 1}, "10時間コース", 40, 1200},
      {1, true, {1999, 12, 1}, "20時間コース", 41, 1300},
      {2, false, {2000, 1, 15}, "10時間コース", 7, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    UsageRecord record;
    ASSERT_EQ(GetRecord(record, 0, kJanuaryBlock, c.column), kDone);
    EXPECT_EQ(record, (UsageRecord{c.isFinal, c.date, c.plan, c.calls, c.minutes}));
  }
}

TEST(GetRecord, ReadsAMonthWithoutUsage) {
  const std::string block = Block(Date{2000, 1, 15}, test::NoUsage(), Usage(1, 2), Usage(1, 2));
  UsageRecord record;
  ASSERT_EQ(GetRecord(record, 0, block, 0), kDone);
  // A month without usage is a success with an empty plan and zeros, not a failure.
  EXPECT_EQ(record, (UsageRecord{true, {1999, 11, 1}, "", 0, 0}));
  // "--" in the calls cell wins over whatever the plan and minutes hold, as long as 分 ends it.
  const std::string odd = Block(Date{2000, 1, 15}, Column{"5時間コース", "--回", "12分"}, Usage(1, 2), Usage(1, 2));
  ASSERT_EQ(GetRecord(record, 0, odd, 0), kDone);
  EXPECT_EQ(record, (UsageRecord{true, {1999, 11, 1}, "", 0, 0}));
}

TEST(GetRecord, RejectsInvalidColumnsAndLeavesTheRecordAlone) {
  const auto withDay = [](int day) {
    std::string block = kJanuaryBlock;
    // Adding 100 and dropping the first digit pads to two digits: 0 gives 100 and then "00", 32
    // gives 132 and then "32". The replacement must stay two bytes long to keep later offsets in
    // place.
    const std::string digits = std::to_string(100 + day).substr(1);
    block.replace(64 + 10, 2, digits);  // column 2's day digits
    return block;
  };
  const auto withMonth = [](std::string_view month) {
    std::string block = kJanuaryBlock;
    block.replace(28 + 6, 2, month);  // column 0's month digits
    return block;
  };
  struct Case { std::string name; std::string text; int column; };
  // 2147483648 is one more than an int holds. The 78-byte text contains the whole 74-byte key but
  // ends before the usage rows, so finding a header does not mean that its column can be read.
  const Case cases[] = {
      {"calls without 回", Block(Date{2000, 1, 15}, Usage(1, 2), Usage(1, 2), Column{"", "12", "30分"}), 2},
      {"minutes without 分", Block(Date{2000, 1, 15}, Usage(1, 2), Usage(1, 2), Column{"", "12回", "30"}), 2},
      {"letters", Block(Date{2000, 1, 15}, Usage(1, 2), Usage(1, 2), Column{"", "1x回", "30分"}), 2},
      {"empty number", Block(Date{2000, 1, 15}, Usage(1, 2), Usage(1, 2), Column{"", "12回", "分"}), 2},
      {"calls overflow", Block(Date{2000, 1, 15}, Usage(1, 2), Usage(1, 2), Column{"", "2147483648回", "1分"}), 2},
      {"minutes overflow", Block(Date{2000, 1, 15}, Usage(1, 2), Usage(1, 2), Column{"", "1回", "99999999999分"}), 2},
      {"day 00", withDay(0), 2},
      {"day 32", withDay(32), 2},
      {"month 13", withMonth("13"), 0},
      {"truncated block", kJanuaryBlock.substr(0, 200), 2},
      {"header at the very end", kJanuaryBlock.substr(0, 78), 0},
      {"invalid cp932", std::string(kJanuaryBlock).replace(266, 16, "\x81\xff\x82   \x80\xfc  12\x89\xf1"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled with values that no case would produce, so a record written in part before the
    // failure shows up in the comparison.
    UsageRecord record{true, {1, 2, 3}, "keep", 4, 5};
    const UsageRecord before = record;
    EXPECT_EQ(GetRecord(record, 0, c.text, c.column), kFailed);
    EXPECT_EQ(record, before);
  }
}

TEST(GetRecord, Rejects30FebruaryAndAcceptsLeapDays) {
  UsageRecord record;
  EXPECT_EQ(GetRecord(record, 0, Block(Date{2000, 2, 29}, Usage(1, 2), Usage(1, 2), Usage(1, 2)), 2), kDone);
  EXPECT_EQ(record.date, (Date{2000, 2, 29}));
  std::string block = Block(Date{2000, 2, 28}, Usage(1, 2), Usage(1, 2), Usage(1, 2));
  block.replace(64 + 10, 2, "30");
  EXPECT_EQ(GetRecord(record, 0, block, 2), kFailed);
  block.replace(64 + 2, 2, "99");  // 30 Feb 1999 is no date either
  EXPECT_EQ(GetRecord(record, 0, block, 2), kFailed);
}

TEST(GetRecord, ReadsNegativeAndBlankPaddedNumbers) {
  UsageRecord record;
  // Blanks before and after a number are accepted, and 2147483647 is the largest int. The date is
  // the 1st, yet the record is not final: that follows from the column, not from the day.
  const std::string block =
      Block(Date{2029, 12, 1}, Usage(1, 2), Usage(1, 2), Column{"999時間コース", " -3 回", "  2147483647 分"});
  ASSERT_EQ(GetRecord(record, 0, block, 2), kDone);
  EXPECT_EQ(record, (UsageRecord{false, {2029, 12, 1}, "999時間コース", -3, 2147483647}));
}

TEST(TwoDigitYears, ReadAs1930To2029) {
  UsageRecord record;
  ASSERT_EQ(GetRecord(record, 0, Block(Date{1930, 3, 1}, Usage(1, 2), Usage(1, 2), Usage(1, 2)), 2), kDone);
  EXPECT_EQ(record.date.year, 1930);
  ASSERT_EQ(GetRecord(record, 0, Block(Date{2029, 3, 1}, Usage(1, 2), Usage(1, 2), Usage(1, 2)), 2), kDone);
  EXPECT_EQ(record.date.year, 2029);
  // A block of January 2030 would read as 1930: its key is that of 1930 too.
  EXPECT_EQ(MakeHeadKey(Date{2030, 1, 1}, 2), MakeHeadKey(Date{1930, 1, 1}, 2));
}

}  // namespace
}  // namespace kovarine
