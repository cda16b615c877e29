// The usage history against what the meter loads: on a generated multi-year file, every month of
// the history is the last record the month loader gives that month, and every year's totals are
// the yearly graph's figures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "billing/loaders.h"
#include "graph/figures.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"
#include "tools/report/report_history.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::report {
namespace {

class ReportHistoryTest : public ::testing::Test {
 protected:
  // Four and a half years of reports every third day, a plan change and a month without usage.
  void SetUp() override {
    sample::SampleOptions options;
    options.from = Date{2001, 1, 1};
    options.to = Date{2005, 6, 14};
    options.everyDays = 3;
    options.seed = 5;
    options.plans[{2003, 4}] = "20時間コース";
    options.monthsWithoutUsage.insert({2002, 8});
    ASSERT_EQ(sample::WriteSampleFiles(options, path, 40000), kDone);
  }

  test::TempDir dir;
  std::string path = dir.File("usage.log");
  test::RecordingMessages messages;
  LogReader reader{messages};
};

TEST_F(ReportHistoryTest, EveryMonthAgreesWithTheMonthLoaderAndEveryYearWithTheYearlyGraph) {
  const auto history = LoadHistory(path, reader);
  ASSERT_TRUE(history);
  ASSERT_EQ(history->years.size(), 6u);  // the first block also shows November and December 2000
  EXPECT_EQ(history->years.front().year, 2000);
  EXPECT_EQ(history->years.back().year, 2005);

  int months = 0;
  for (const HistoryYear& year : history->years) {
    RecordTable yearTable;
    ASSERT_EQ(GetYearDat(Date{year.year, 1, 1}, path, reader, yearTable), kDone);
    const YearFigures figures =
        ComputeYearFigures(std::span(yearTable.records.data(), static_cast<std::size_t>(yearTable.DatCount)));
    EXPECT_EQ(year.total, figures.totalMinutes) << year.year;
    EXPECT_EQ(year.average, figures.averageMinutes) << year.year;
    std::int64_t calls = 0;
    for (const UsageRecord& month : year.months) {
      ++months;
      calls += month.calls;
      RecordTable table;
      ASSERT_EQ(GetMonthDat(month.date, path, reader, table), kDone);
      ASSERT_GT(table.DatCount, 0) << FormatIsoDate(month.date);
      const UsageRecord& last = table.records[static_cast<std::size_t>(table.DatCount - 1)];
      EXPECT_EQ(month.isFinal, table.ResultFlg) << FormatIsoDate(month.date);
      EXPECT_EQ(month.isFinal, last.isFinal) << FormatIsoDate(month.date);
      EXPECT_EQ(month.calls, last.calls) << FormatIsoDate(month.date);
      EXPECT_EQ(month.minutes, last.minutes) << FormatIsoDate(month.date);
      EXPECT_EQ(month.plan, last.plan) << FormatIsoDate(month.date);
      EXPECT_EQ(month.date.year, last.date.year);
      EXPECT_EQ(month.date.month, last.date.month);
      if (!month.isFinal) {
        EXPECT_EQ(month.date, last.date);  // a running month's report day
      }
    }
    EXPECT_EQ(year.calls, calls) << year.year;
  }
  EXPECT_EQ(months, 2 + 4 * 12 + 6);
  const HistoryYear& last = history->years.back();
  EXPECT_FALSE(last.months.back().isFinal);  // June 2005 still runs
  EXPECT_EQ(last.months.back().date, (Date{2005, 6, 12}));  // the last report day of the rhythm
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ReportHistoryTest, TheThreeFormsCarryEveryMonthAndYear) {
  const auto history = LoadHistory(path, reader);
  ASSERT_TRUE(history);
  const std::string text = FormatHistoryText(*history);
  const std::string csv = FormatHistoryCsv(*history);
  const std::string json = FormatHistoryJson(*history);
  EXPECT_EQ(json.rfind("{\"formatVersion\":1,\"view\":\"history\",\"years\":[{\"year\":2000,", 0), 0u) << json;
  std::size_t monthRows = 0;
  for (std::size_t at = csv.find("\nmonth,"); at != std::string::npos; at = csv.find("\nmonth,", at + 1)) ++monthRows;
  EXPECT_EQ(monthRows, 56u);
  for (const HistoryYear& year : history->years) {
    const std::string y = std::to_string(year.year);
    EXPECT_NE(text.find(" " + y + "年  回数：" + std::to_string(year.calls)), std::string::npos) << y;
    EXPECT_NE(csv.find("\nyear," + y + ","), std::string::npos) << y;
    EXPECT_NE(json.find("{\"year\":" + y + ",\"total\":" + std::to_string(year.total) + ",\"average\":" +
                        std::to_string(year.average)),
              std::string::npos)
        << y;
  }
  EXPECT_NE(text.find(" 2003-04  確定"), std::string::npos);
  EXPECT_NE(csv.find("month,2003-04,true,2003-04-01,20時間コース,"), std::string::npos);
}

TEST(ReportHistory, AnUnreadableFileGivesNothingAndAFileWithoutRecordsNoYears) {
  test::TempDir dir;
  test::RecordingMessages messages;
  LogReader reader{messages};
  const auto empty = LoadHistory(dir.Write("usage.log", "no report here\r\n"), reader);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->years.empty());
  EXPECT_NE(FormatHistoryText(*empty).find("表示情報はありません"), std::string::npos);
  EXPECT_EQ(FormatHistoryJson(*empty), "{\"formatVersion\":1,\"view\":\"history\",\"years\":[]}\n");
  // A path too short to name continuation files cannot be read.
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  dir.Write("ab", "x");
  EXPECT_FALSE(LoadHistory("ab", reader));
  std::filesystem::current_path(cwd);
  EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace kovarine::report
