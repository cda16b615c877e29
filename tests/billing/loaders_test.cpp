#include "billing/loaders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/file_system.h"

#include "tests/billing/block_builder.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

using test::Block;
using test::DailyReports;
using test::MinutesThrough;
using test::MonthMinutes;
using test::Usage;

// Writes each text to the same usage.log and loads it through one reader, whose cache lives on
// between calls. A different text written within the same time stamp could be answered from that
// cache, so tests that load repeatedly here pass the same text again.
class LoaderTest : public ::testing::Test {
 protected:
  Status Month(const std::string& text, const Date& d) {
    return GetMonthDat(d, dir.Write("usage.log", text), reader, table);
  }
  Status Year(const std::string& text, const Date& d) {
    return GetYearDat(d, dir.Write("usage.log", text), reader, table);
  }
  // Does not compare i with DatCount, so check the count before relying on a record.
  const UsageRecord& At(int i) const { return table.records[static_cast<std::size_t>(i)]; }

  test::TempDir dir;
  test::RecordingMessages messages;
  LogReader reader{messages};
  RecordTable table;
};

TEST_F(LoaderTest, AFinishedMonthHasItsReportDaysThenTheFinalRecordOnTheLastDay) {
  ASSERT_EQ(Month(DailyReports({2000, 2, 1}, {2000, 3, 3}), {2000, 2, 14, 9, 30, 0}), kDone);
  ASSERT_EQ(table.DatCount, 29);
  EXPECT_TRUE(table.ResultFlg);
  for (int day = 1; day <= 28; ++day) {
    EXPECT_EQ(At(day - 1), (UsageRecord{false, {2000, 2, day}, "10時間コース", day,
                                        MinutesThrough({2000, 2, 1}, day)}));
  }
  // The final totals from column 1 of the first March report replace the report of the 29th.
  EXPECT_EQ(At(28), (UsageRecord{true, {2000, 2, 29}, "10時間コース", 29, MonthMinutes(2000, 2)}));
}

TEST_F(LoaderTest, ARunningMonthHasNoFinalRecord) {
  ASSERT_EQ(Month(DailyReports({2000, 1, 20}, {2000, 3, 10}), {2000, 3, 1}), kDone);
  // January's and February's reports add nothing, and with no block after March there are no final
  // totals to take.
  ASSERT_EQ(table.DatCount, 10);
  EXPECT_FALSE(table.ResultFlg);
  EXPECT_EQ(At(0).date, (Date{2000, 3, 1}));
  EXPECT_EQ(At(9), (UsageRecord{false, {2000, 3, 10}, "10時間コース", 10, MinutesThrough({2000, 3, 1}, 10)}));
}

TEST_F(LoaderTest, TheLastReportOfADayWins) {
  const std::string text = Block({2000, 3, 5}, Usage(1, 1), Usage(1, 1), Usage(2, 50)) +
                           Block({2000, 3, 5}, Usage(1, 1), Usage(1, 1), Usage(3, 70)) +
                           Block({2000, 3, 6}, Usage(1, 1), Usage(1, 1), Usage(4, 90));
  ASSERT_EQ(Month(text, {2000, 3, 1}), kDone);
  ASSERT_EQ(table.DatCount, 2);
  EXPECT_EQ(At(0).minutes, 70);
  EXPECT_EQ(At(1).minutes, 90);
}

TEST_F(LoaderTest, AMonthWithoutReportsTakesItsTotalsFromTwoMonthsLater) {
  // Column 0 of a March block is January, two months back. The 12 calls and 800 minutes of column
  // 1 are February's and must not be taken.
  const std::string text = Block({2000, 3, 2}, Usage(11, 700), Usage(12, 800), Usage(1, 5));
  ASSERT_EQ(Month(text, {2000, 1, 31}), kDone);
  ASSERT_EQ(table.DatCount, 1);
  EXPECT_TRUE(table.ResultFlg);
  EXPECT_EQ(At(0), (UsageRecord{true, {2000, 1, 31}, "10時間コース", 11, 700}));
}

TEST_F(LoaderTest, ABlockNearerThanTheStrideToTheNextHidesIt) {
  // The second block begins 100 bytes after the first: the search resumes past it.
  const std::string first = Block({2000, 3, 5}, Usage(1, 1), Usage(1, 1), Usage(2, 50));
  const std::string text = first.substr(0, 100) + Block({2000, 3, 6}, Usage(1, 1), Usage(1, 1), Usage(4, 90)) +
                           Block({2000, 3, 7}, Usage(1, 1), Usage(1, 1), Usage(5, 95));
  ASSERT_EQ(Month(text, {2000, 3, 1}), kDone);
  // The first header's cells now hold the second block's bytes and fail; the second block lies
  // inside the stride; the third is found.
  ASSERT_EQ(table.DatCount, 1);
  EXPECT_EQ(At(0).date, (Date{2000, 3, 7}));
}

TEST_F(LoaderTest, AMonthLoadThatWouldNeedA33rdEntryStopsAtTheTable) {
  // Reports out of order: 40 alternating days of one month.
  std::string text;
  for (int i = 0; i < 40; ++i) {
    // Days run 1, 28, 2, 27 and so on, so neighbours never share a day and no block replaces the
    // entry before it. The minutes equal i, which shows the block an entry came from: entry 31 is
    // i = 31, day 27.
    const int day = (i % 2 == 0) ? 1 + i / 2 % 14 : 28 - i / 2 % 14;
    text += Block({2000, 3, day}, Usage(1, 1), Usage(1, 1), Usage(i, i));
  }
  // Column 1 of this April block would give March its final totals, but the 32 entries are already
  // taken, so ResultFlg stays false.
  text += Block({2000, 4, 1}, Usage(1, 1), Usage(7, 777), Usage(0, 0));
  ASSERT_EQ(Month(text, {2000, 3, 1}), kDone);
  EXPECT_EQ(table.DatCount, 32);
  EXPECT_FALSE(table.ResultFlg);
  EXPECT_EQ(At(31).minutes, 31);
}

TEST_F(LoaderTest, AFullYearIsTwelveFinalRecordsFromLaterBlocks) {
  // Asking for June still gives the whole year. The log runs on into 2000 because December's
  // totals stand in the January and February blocks.
  ASSERT_EQ(Year(DailyReports({1999, 1, 1}, {2000, 3, 31}), {1999, 6, 1}), kDone);
  ASSERT_EQ(table.DatCount, 12);
  for (int month = 1; month <= 12; ++month) {
    // Final records of a year load are dated the 1st of their month; a month load dates its final
    // record on the last day.
    EXPECT_EQ(At(month - 1), (UsageRecord{true, {1999, month, 1}, "10時間コース", MonthDays(1999, month),
                                          MonthMinutes(1999, month)}));
  }
}

TEST_F(LoaderTest, ARunningYearEndsWithItsRunningMonth) {
  ASSERT_EQ(Year(DailyReports({1999, 1, 1}, {2000, 3, 10}), {2000, 12, 31}), kDone);
  ASSERT_EQ(table.DatCount, 3);
  EXPECT_EQ(At(0), (UsageRecord{true, {2000, 1, 1}, "10時間コース", 31, MonthMinutes(2000, 1)}));
  EXPECT_EQ(At(1), (UsageRecord{true, {2000, 2, 1}, "10時間コース", 29, MonthMinutes(2000, 2)}));
  EXPECT_EQ(At(2), (UsageRecord{false, {2000, 3, 10}, "10時間コース", 10, MinutesThrough({2000, 3, 1}, 10)}));
  EXPECT_FALSE(table.ResultFlg);
}

TEST_F(LoaderTest, AYearWithoutItsOwnBlocksFallsBackToTheYearBefore) {
  ASSERT_EQ(Year(DailyReports({1999, 6, 1}, {2000, 1, 15}), {2000, 1, 1}), kDone);
  ASSERT_EQ(table.DatCount, 1);
  EXPECT_EQ(At(0), (UsageRecord{false, {2000, 1, 15}, "10時間コース", 15, MinutesThrough({2000, 1, 1}, 15)}));
}

TEST_F(LoaderTest, TheYearEndsAtTheFirstByteOfTheNextYearsFirstBlock) {
  // Daily reports to March 2001, then a stray December 2000 report after the first block of 2001
  // (column 0 in 2001 is that of the March report): the stray block lies after the cut.
  std::string text = DailyReports({2000, 1, 1}, {2001, 3, 2});
  // If this block were used, December would show 9 calls and 999 minutes.
  text += Block({2000, 12, 31}, Usage(1, 1), Usage(1, 1), Usage(9, 999));
  ASSERT_EQ(Year(text, {2000, 1, 1}), kDone);
  ASSERT_EQ(table.DatCount, 12);
  EXPECT_EQ(At(11), (UsageRecord{true, {2000, 12, 1}, "10時間コース", 31, MonthMinutes(2000, 12)}));
}

TEST_F(LoaderTest, NoBlocksMeansNoRecords) {
  for (const Date& d : {Date{1995, 5, 5}, Date{2001, 5, 5}}) {
    ASSERT_EQ(Year(DailyReports({1998, 1, 1}, {1998, 3, 1}), d), kDone);
    EXPECT_EQ(table.DatCount, 0);
    ASSERT_EQ(Month(DailyReports({1998, 1, 1}, {1998, 3, 1}), d), kDone);
    EXPECT_EQ(table.DatCount, 0);
    EXPECT_FALSE(table.ResultFlg);
  }
  ASSERT_EQ(GetMonthDat({2000, 1, 1}, dir.File("absent.log"), reader, table), kDone);
  EXPECT_EQ(table.DatCount, 0);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LoaderTest, BadBytesAndTruncatedBlocksNeverStopALoad) {
  std::string text = DailyReports({2000, 3, 1}, {2000, 3, 3});
  // Three blocks of 1360 bytes make 4080, so the damage starts at byte 2040. That is byte 680 of
  // the March 2 block, the middle of a blank line, and it overwrites that line's end as well.
  text.replace(text.size() / 2, 40, std::string(40, '\xff'));
  // The cut leaves the header, plan and calls lines and 10 bytes of the minutes line, so this
  // block has no complete set of cells.
  text += Block({2000, 3, 4}, Usage(1, 1), Usage(1, 1), Usage(4, 40)).substr(0, 250);
  ASSERT_EQ(Month(text, {2000, 3, 1}), kDone);
  EXPECT_GE(table.DatCount, 1);
  EXPECT_LE(table.DatCount, 3);
  ASSERT_EQ(Year(text, {2000, 3, 1}), kDone);
  EXPECT_LE(table.DatCount, 3);
}

TEST_F(LoaderTest, AnUnreadFileLeavesAnEmptyTable) {
  ASSERT_EQ(Month(DailyReports({2000, 3, 1}, {2000, 3, 3}), {2000, 3, 1}), kDone);
  // Set by hand because the running month left it false: a failed load has to clear the flag as
  // well as the records.
  table.ResultFlg = true;
  // A path too short for continuation names cannot be read.
  const auto cwd = std::filesystem::current_path();
  // The bare name "u" resolves only from inside the folder, and a full path would be long enough
  // for continuation names. Keep to EXPECT until the directory is restored, since a failing ASSERT
  // would return before that.
  std::filesystem::current_path(dir.path());
  dir.Write("u", "x");
  EXPECT_EQ(GetMonthDat({2000, 3, 1}, "u", reader, table), kFailed);
  EXPECT_EQ(table.DatCount, 0);
  EXPECT_FALSE(table.ResultFlg);
  EXPECT_EQ(GetYearDat({2000, 3, 1}, "u", reader, table), kFailed);
  std::filesystem::current_path(cwd);
  EXPECT_EQ(table.DatCount, 0);
  EXPECT_EQ(messages.shown.size(), 2u);
}

// The view and the alerts load the running month of one text: the second load searches nothing
// and fills the table as the first did, leaving the entries after it alone; another month, or
// the same month of another text, is loaded afresh.
TEST_F(LoaderTest, ASecondLoadOfTheSameMonthOfOneTextTakesTheFirstLoadsRecords) {
  const std::string path = dir.Write("usage.log", DailyReports({2000, 1, 20}, {2000, 3, 5}));
  ASSERT_EQ(GetMonthDat({2000, 2, 10}, path, reader, table), kDone);
  const RecordTable first = table;
  const auto text = reader.cache().text;
  const std::uint64_t searched = text->search().PlainBytes();

  const auto after = static_cast<std::size_t>(first.DatCount);  // the first entry after the load's
  RecordTable again;
  again.records[after].plan = "stale";
  again.ResultFlg = true;
  ASSERT_EQ(GetMonthDat({2000, 2, 25}, path, reader, again), kDone);
  EXPECT_EQ(text->search().PlainBytes(), searched);
  EXPECT_EQ(again.DatCount, first.DatCount);
  EXPECT_EQ(again.ResultFlg, first.ResultFlg);
  for (int i = 0; i < first.DatCount; ++i) EXPECT_EQ(At(i), again.records[static_cast<std::size_t>(i)]);
  EXPECT_EQ(again.records[after].plan, "stale");

  ASSERT_EQ(GetMonthDat({2000, 3, 1}, path, reader, again), kDone);
  EXPECT_GT(text->search().PlainBytes(), searched);
  EXPECT_FALSE(again.ResultFlg);

  // The file written again with another time stamp (a new text): February is read from it.
  dir.Write("usage.log", DailyReports({2000, 1, 20}, {2000, 2, 3}));
  std::filesystem::last_write_time(platform::ToFsPath(path), std::filesystem::file_time_type::clock::now() +
                                                                 std::chrono::seconds(60));
  ASSERT_EQ(GetMonthDat({2000, 2, 10}, path, reader, again), kDone);
  EXPECT_NE(reader.cache().text, text);
  EXPECT_EQ(again.DatCount, 3);
  EXPECT_FALSE(again.ResultFlg);
}

TEST(MonthDays, FollowsTheGregorianCalendar) {
  // 1900 is divisible by 100 but not by 400, so it is no leap year; 2000 is divisible by 400 and
  // is one.
  EXPECT_EQ(MonthDays(1900, 2), 28);
  EXPECT_EQ(MonthDays(2000, 2), 29);
  EXPECT_EQ(MonthDays(1999, 2), 28);
  EXPECT_EQ(MonthDays(2004, 2), 29);
  EXPECT_EQ(MonthDays(1999, 4), 30);
  EXPECT_EQ(MonthDays(1999, 12), 31);
}

}  // namespace
}  // namespace kovarine
