/*
 * Follows a usage report from the command line to its printed form. The first tests parse options
 * and format hand-filled ReportData, which pins the output without any file. The fixture tests
 * then write a log block to a temporary directory, load it with LoadReport through a LogReader and
 * check the computed figures and the text made from them. The fixture passes a fixed "today", so a
 * report without a period gives the same month on each run.
 */
#include <gtest/gtest.h>

#include "base/version.h"
#include "tests/billing/block_builder.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"
#include "tools/report/report_output.h"

namespace kovarine::report {
namespace {

using test::Block;
using test::Usage;

TEST(ReportOptions, ReadPeriodsFormatsAndAxisSettings) {
  const auto parsed = ParseReportOptions({"usage.log", "--month", "2000-02", "--format", "json", "--axis",
                                          "plan", "--axis-mins", "-5", "--axis-over", "off"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->billingPath, "usage.log");
  EXPECT_EQ(parsed.options->view, ViewKind::Month);
  EXPECT_EQ(parsed.options->period, (Date{2000, 2, 1}));
  EXPECT_EQ(parsed.options->format, OutputFormat::Json);
  EXPECT_EQ(parsed.options->axis.AxisMode, 1);
  // A negative axis length is kept as given; the parser doesn't refuse or clamp it.
  EXPECT_EQ(parsed.options->axis.AxisMins, -5);
  EXPECT_FALSE(parsed.options->axis.AxisOver);

  const auto defaults = ParseReportOptions({"usage.log"});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->view, ViewKind::Month);
  // The period stays empty when none is asked for. The parser has no current date; LoadReport
  // receives one and fills in the month.
  EXPECT_FALSE(defaults.options->period);
  EXPECT_EQ(defaults.options->format, OutputFormat::Text);
  EXPECT_EQ(defaults.options->axis.AxisMode, 0);
  EXPECT_EQ(defaults.options->axis.AxisMins, 180);
  EXPECT_TRUE(defaults.options->axis.AxisOver);

  const auto year = ParseReportOptions({"--year", "1999", "u.log", "--axis", "fixed"});
  ASSERT_TRUE(year.options);
  EXPECT_EQ(year.options->view, ViewKind::Year);
  // A year is held as its first day, just as a month is, so both views share one Date field.
  EXPECT_EQ(year.options->period, (Date{1999, 1, 1}));
  EXPECT_EQ(year.options->axis.AxisMode, 2);
}

// The whole string is compared, so key order, the lack of spaces and the closing line feed are all
// part of the format. A new or moved key has to be matched here.
TEST(ReportJson, HasExactlyTheDocumentedShape) {
  const std::string opening = "{\"formatVersion\":2,\"programVersion\":\"" + std::string(kVersion) + "\",";
  ReportData month;
  month.view = ViewKind::Month;
  month.period = {2000, 2, 1};
  month.resultFlg = true;
  // The budget of 18 follows from this record: a 10 hour plan has 600 minutes, 600 - 95 = 505 are
  // left, and 28 days remain after 1 February 2000, a leap year. 505 / 28 = 18.04, cut to 18.
  month.records = {UsageRecord{false, {2000, 2, 1}, "10時間コース", 3, 95}};
  // No projection is set, which is why projectedMinutes comes out as null rather than as 0 or a
  // missing key.
  month.usage = 95;
  month.axisMax = 180;
  EXPECT_EQ(FormatJson(month),
            opening + "\"view\":\"month\",\"period\":\"2000-02\",\"final\":true,\"records\":[{\"final\":false,"
            "\"date\":\"2000-02-01\",\"plan\":\"10時間コース\",\"calls\":3,\"minutes\":95,\"dailyBudgetMinutes\":18}],"
            "\"usageMinutes\":95,\"projectedMinutes\":null,\"dailyBudgetMinutes\":18,\"axisMaxMinutes\":180}\n");

  ReportData year;
  year.view = ViewKind::Year;
  year.period = {1999, 1, 1};
  // The quote and the backslash in the plan name must be escaped for the JSON to stay valid.
  year.records = {UsageRecord{true, {1999, 1, 1}, "a\"b\\c", 1, 2}};
  // The totals don't match the single record of 2 minutes: FormatJson prints the figures it is
  // given and doesn't add up the records again.
  year.total = 30627;
  year.average = 2552;
  year.axisMax = 3600;
  EXPECT_EQ(FormatJson(year),
            opening + "\"view\":\"year\",\"period\":\"1999\",\"records\":[{\"final\":true,\"date\":\"1999-01-31\","
            "\"plan\":\"a\\\"b\\\\c\",\"calls\":1,\"minutes\":2,\"dailyBudgetMinutes\":null}],\"totalMinutes\":30627,"
            "\"averageMinutes\":2552,"
            "\"axisMaxMinutes\":3600}\n");
}

// A record is dated the day its totals run through: its report's day while the month runs, the
// month's last day once final, whichever loader gave it.
TEST(ReportDates, AFinalRecordIsDatedItsMonthsLastDayInEveryForm) {
  struct Case {
    UsageRecord record;
    const char* date;
  };
  // February covers both century rules: 2000 is a leap year and ends on the 29th, 1900 is not and
  // ends on the 28th.
  const Case cases[] = {
      {UsageRecord{true, {2026, 11, 1}, "p", 1, 2}, "2026-11-30"},   // as the year loader dates it
      {UsageRecord{true, {2026, 11, 30}, "p", 1, 2}, "2026-11-30"},  // as the month loader does
      {UsageRecord{true, {2000, 2, 1}, "p", 1, 2}, "2000-02-29"},
      {UsageRecord{true, {1900, 2, 1}, "p", 1, 2}, "1900-02-28"},
      {UsageRecord{false, {2026, 11, 12}, "p", 1, 2}, "2026-11-12"},  // running: the report's day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    ReportData data;
    data.view = ViewKind::Year;
    data.records = {c.record};
    data.total = data.average = data.axisMax = 2;
    EXPECT_NE(FormatJson(data).find(std::string("\"date\":\"") + c.date + "\""), std::string::npos);
    // The leading line feed ties the match to the start of a row, so the final flag has to be the
    // first column, with the date next.
    EXPECT_NE(FormatCsv(data).find(std::string(c.record.isFinal ? "\ntrue," : "\nfalse,") + c.date + ",p,1,2,\n"),
              std::string::npos);
    EXPECT_NE(FormatText(data).find(std::string(" ") + c.date + "  " + (c.record.isFinal ? "確定" : "途中")),
              std::string::npos);
  }
}

class ReportLoadTest : public ::testing::Test {
 protected:
  // Puts the log path in front of the given options, parses them like a real command line and
  // loads the report. The arguments are taken by value because the path is inserted into them.
  std::optional<ReportData> Load(std::vector<std::string> args) {
    args.insert(args.begin(), dir.File("usage.log"));
    const auto parsed = ParseReportOptions(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    return LoadReport(*parsed.options, Date{2000, 4, 20, 12, 0, 0}, reader);
  }

  test::TempDir dir;
  // Declared before the reader that is built from it: members are constructed in this order and
  // destroyed in reverse, so the messages outlive the reader.
  test::RecordingMessages messages;
  LogReader reader{messages};
};

// The block's three usages are for February, March and April, oldest first, and only April belongs
// to the report. 300 minutes in 10 days project to 300 * 30 / 10 = 900. The budget is (600 - 300)
// / 20 = 15 minutes a day.
TEST_F(ReportLoadTest, ARunningMonthHasItsProjectionAndAxis) {
  // April 2000 (30 days) reported on the 10th with 300 minutes.
  dir.Write("usage.log", Block({2000, 4, 10}, Usage(1, 100), Usage(2, 200), Usage(6, 300)));
  const auto data = Load({});  // the current month of the given today: April 2000
  ASSERT_TRUE(data);
  ASSERT_EQ(data->records.size(), 1u);
  EXPECT_FALSE(data->resultFlg);
  EXPECT_EQ(data->usage, 300);
  EXPECT_EQ(data->projection, 900);
  EXPECT_EQ(data->axisMax, 900);
  const std::string text = FormatText(*data);
  EXPECT_NE(text.find(" 予想：15時間 0分\n 目安：1日 0時間 15分（残り20日）\n"), std::string::npos) << text;
}

// The daily budget stands in the text while the plan has hours, minutes and days left.
TEST_F(ReportLoadTest, TheDailyBudgetOnlyWhileThePlanHasSomethingLeft) {
  struct Case {
    std::string report;
    const char* month;
    bool budget;
  };
  // The plan holds 600 minutes. Using exactly 600 leaves a budget of 0, which is still printed;
  // one minute more removes the line. A plan name without hours gives nothing to divide, and March
  // is closed in an April report.
  const Case cases[] = {
      {Block({2000, 4, 10}, Usage(1, 100), Usage(2, 200), Usage(6, 600)), "2000-04", true},   // 0 a day
      {Block({2000, 4, 10}, Usage(1, 100), Usage(2, 200), Usage(6, 601)), "2000-04", false},  // over
      {Block({2000, 4, 30}, Usage(1, 100), Usage(2, 200), Usage(6, 300)), "2000-04", false},  // no day left
      {Block({2000, 4, 10}, Usage(1, 100), Usage(2, 200), Usage(6, 300, "ﾃﾚﾎｰﾀﾞｲ")), "2000-04", false},
      {Block({2000, 4, 10}, Usage(1, 100), Usage(2, 200), Usage(6, 300)), "2000-03", false},  // final
  };
  for (const Case& c : cases) {
    dir.Write("usage.log", c.report);
    const auto data = Load({"--month", c.month});
    ASSERT_TRUE(data);
    EXPECT_EQ(FormatText(*data).find(" 目安：") != std::string::npos, c.budget) << FormatText(*data);
  }
}

TEST_F(ReportLoadTest, AYearHasItsTotalAverageAndAxis) {
  // March 2000 reported on the 10th with 300 minutes: P = 930, F = 960.
  dir.Write("usage.log", Block({2000, 3, 10}, Usage(1, 119), Usage(2, 600), Usage(6, 300)));
  const auto data = Load({"--year", "2000"});
  ASSERT_TRUE(data);
  ASSERT_EQ(data->records.size(), 3u);
  // 119 + 600 + 300 = 1019: the running month counts with its actual minutes, not with its
  // projection. The average is rounded to the nearest minute, while the axis has to make room for
  // the projected 930.
  EXPECT_EQ(data->total, 1019);
  EXPECT_EQ(data->average, 340);  // 339.67
  EXPECT_EQ(data->axisMax, 960);
  const std::string text = FormatText(*data);
  EXPECT_NE(text.find(" 合計：16時間 59分"), std::string::npos) << text;
  EXPECT_NE(text.find(" 平均：5時間 40分"), std::string::npos) << text;
}

TEST_F(ReportLoadTest, MissingAndUnreadableFiles) {
  // A log that doesn't exist is no failure: the report loads empty, has no axis maximum and shows
  // no message.
  const auto missing = Load({"--format", "json"});
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->records.empty());
  EXPECT_FALSE(missing->axisMax);
  EXPECT_TRUE(messages.shown.empty());

  ReportOptions options;
  options.billingPath = "ab";  // too short to name continuation files
  // The two-letter name works only as a relative path, so the working directory moves to the
  // temporary one. It is restored before the ASSERT below, which could leave the test early.
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  dir.Write("ab", "x");
  EXPECT_FALSE(LoadReport(options, Date{2000, 1, 1}, reader));
  std::filesystem::current_path(cwd);
  ASSERT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace kovarine::report
