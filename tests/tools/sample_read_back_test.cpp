// The sample's files read back through the billing reader and loaders exactly as the model wrote them.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "billing/loaders.h"
#include "billing/log_reader.h"
#include "billing/report_format.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::sample {
namespace {

// The range crosses a year end and a leap February and stops on March 10, which leaves March 2000
// as the one month that no later report closes. A plan listed here holds for its own month only:
// March 2000 reads back with the default plan, not with February's. August 1999 has no usage, so
// its plan is blank and its totals are zero.
SampleOptions Daily1999To2000() {
  SampleOptions options;
  options.from = {1999, 1, 1};
  options.to = {2000, 3, 10};
  options.seed = 2024;
  options.plans = {{{1999, 4}, "20時間コース"}, {{2000, 2}, "無制限コース"}};
  options.monthsWithoutUsage = {{1999, 8}};
  return options;
}

// DatCount says how many records are filled; whatever the table holds beyond that is left out of
// the comparison.
std::vector<UsageRecord> Records(const RecordTable& table) {
  return {table.records.begin(), table.records.begin() + table.DatCount};
}

// What a correct reader finds in a sample whose reports follow one another without a gap of a
// whole month.
class Oracle {
 public:
  // The dates arrive in ascending order, and days_ keeps it: Month and Year take the last match as
  // the latest report.
  explicit Oracle(const SampleOptions& options) : model_(options) {
    for (const Date& day : model_.ReportDates()) {
      reportMonths_.insert({day.year, day.month});
      days_.push_back(day);
    }
  }

  const SampleModel& model() const { return model_; }

  // A later block shows the month in column 0 or 1.
  bool IsFinished(int year, int month) const {
    // Counting starts from the 1st, so both results are whole months ahead. A month needs no
    // report of its own to be finished: with the first report in January 1999, November and
    // December 1998 are finished, while October 1998 is not.
    const Date next = AddMonths(Date{year, month, 1}, 1), after = AddMonths(Date{year, month, 1}, 2);
    return reportMonths_.contains({next.year, next.month}) || reportMonths_.contains({after.year, after.month});
  }

  // The caller chooses the day, because the month view dates its final record on the last day and
  // the year view on the 1st.
  UsageRecord Final(int year, int month, int day) const {
    const UsageTotal total = model_.MonthTotal(year, month);
    return {true, {year, month, day}, model_.Plan(year, month), total.calls, total.minutes};
  }

  UsageRecord Running(const Date& day) const {
    const UsageTotal total = model_.RunningTotal(day);
    return {false, day, model_.Plan(day.year, day.month), total.calls, total.minutes};
  }

  // One running record per report day, then the final totals dated the last day.
  std::vector<UsageRecord> Month(int year, int month) const {
    std::vector<UsageRecord> records;
    for (const Date& day : days_) {
      if (day.year == year && day.month == month) records.push_back(Running(day));
    }
    if (IsFinished(year, month)) {
      const int last = MonthDays(year, month);
      // A report on the month's last day gives way to the final record, so that date appears once.
      // With reports on 1, 10, 20 and 31, January ends in 1, 10, 20 and a final 31, while February
      // 1999 keeps all three and gains a final 28. The check for empty comes first because back()
      // needs an element, and a finished month may have no reports.
      if (!records.empty() && records.back().date.day == last) records.pop_back();
      records.push_back(Final(year, month, last));
    }
    return records;
  }

  // Per month: final and dated the 1st when a later block shows it, else the last report's total.
  std::vector<UsageRecord> Year(int year) const {
    std::vector<UsageRecord> records;
    for (int month = 1; month <= 12; ++month) {
      // Stays empty when the month has no report. If no later block shows the month either, it
      // gets no record, so a year can have fewer than twelve: 1998 has just November and December.
      std::optional<Date> last;
      for (const Date& day : days_) {
        if (day.year == year && day.month == month) last = day;
      }
      if (IsFinished(year, month)) {
        records.push_back(Final(year, month, 1));
      } else if (last) {
        records.push_back(Running(*last));
      }
    }
    return records;
  }

 private:
  SampleModel model_;
  std::set<YearMonth> reportMonths_;
  std::vector<Date> days_;
};

class SampleReadBackTest : public ::testing::Test {
 protected:
  // GoogleTest's ASSERT macros return without a value, so they fit this void helper; Month and
  // Year return a table and have to use EXPECT.
  void Write(const SampleOptions& options, std::optional<std::size_t> split = std::nullopt) {
    ASSERT_EQ(WriteSampleFiles(options, path, split), kDone);
  }
  RecordTable Month(const Date& d) {
    RecordTable table;
    EXPECT_EQ(GetMonthDat(d, path, reader, table), kDone);
    return table;
  }
  RecordTable Year(const Date& d) {
    RecordTable table;
    EXPECT_EQ(GetYearDat(d, path, reader, table), kDone);
    return table;
  }

  // The order of these members matters: path is built from dir and reader from messages, so each
  // source has to be declared before its user.
  test::TempDir dir;
  std::string path = dir.File("usage.log");
  test::RecordingMessages messages;
  LogReader reader{messages};
};

TEST_F(SampleReadBackTest, EveryMonthOfADailySampleHasItsReportDaysThenItsFinalTotals) {
  const SampleOptions options = Daily1999To2000();
  Write(options);
  const SampleModel model(options);
  for (Date month{1999, 1, 1}; month <= Date{2000, 3, 1}; month = AddMonths(month, 1)) {
    // Any moment within the month should select it, so the middle of a day in mid-month is asked
    // for rather than the 1st.
    const RecordTable table = Month({month.year, month.month, 14, 12, 0, 0});
    const int days = month == Date{2000, 3, 1} ? 10 : MonthDays(month.year, month.month);
    const bool finished = month < Date{2000, 3, 1};
    ASSERT_EQ(table.DatCount, days) << FormatIsoDate(month);
    EXPECT_EQ(table.ResultFlg, finished);
    for (int day = 1; day <= days; ++day) {
      const UsageRecord& record = table.records[static_cast<std::size_t>(day - 1)];
      // In a finished month the last day's record carries the month total and the final flag; the
      // days before it carry running totals. March 2000 has ten running records and no final one.
      const bool final = finished && day == days;
      const UsageTotal total = final ? model.MonthTotal(month.year, month.month)
                                     : model.RunningTotal({month.year, month.month, day});
      EXPECT_EQ(record, (UsageRecord{final, {month.year, month.month, day}, model.Plan(month.year, month.month),
                                     total.calls, total.minutes}))
          << FormatIsoDate(record.date);
    }
  }
  // The reader shows its complaints through messages, so an empty list means that it read the
  // whole sample without one.
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SampleReadBackTest, YearsOfADailySampleAreFinalUpToTheRunningMonth) {
  const SampleOptions options = Daily1999To2000();
  Write(options);
  const SampleModel model(options);

  const RecordTable y1999 = Year({1999, 6, 30});
  ASSERT_EQ(y1999.DatCount, 12);
  for (int month = 1; month <= 12; ++month) {
    const UsageTotal total = model.MonthTotal(1999, month);
    EXPECT_EQ(y1999.records[static_cast<std::size_t>(month - 1)],
              (UsageRecord{true, {1999, month, 1}, model.Plan(1999, month), total.calls, total.minutes}));
  }
  // A month without usage still takes its place in the year, which keeps each record at index
  // month - 1.
  EXPECT_EQ(y1999.records[7], (UsageRecord{true, {1999, 8, 1}, "", 0, 0}));

  const RecordTable y2000 = Year({2000, 1, 1});
  ASSERT_EQ(y2000.DatCount, 3);
  for (int month = 1; month <= 2; ++month) {
    const UsageTotal total = model.MonthTotal(2000, month);
    EXPECT_EQ(y2000.records[static_cast<std::size_t>(month - 1)],
              (UsageRecord{true, {2000, month, 1}, model.Plan(2000, month), total.calls, total.minutes}));
  }
  const UsageTotal running = model.RunningTotal({2000, 3, 10});
  EXPECT_EQ(y2000.records[2], (UsageRecord{false, {2000, 3, 10}, "10時間コース", running.calls, running.minutes}));
}

// The change is a plain function pointer, which lambdas without captures convert to. Without a
// split value the sample is written unsplit.
struct Variant {
  std::string_view name;
  void (*change)(SampleOptions&);
  std::optional<std::size_t> split;
};

void PrintTo(const Variant& v, std::ostream* out) { *out << v.name; }

class SampleVariantTest : public SampleReadBackTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(SampleVariantTest, ReadsBackAsTheModelSays) {
  SampleOptions options = Daily1999To2000();
  GetParam().change(options);
  Write(options, GetParam().split);
  const Oracle oracle(options);

  const LogTextResult text = reader.GetLogText(path);
  ASSERT_EQ(text.status, kDone);
  // The text is compared with the unsplit one, so a split sample has to come back joined without a
  // byte lost or added.
  EXPECT_EQ(text.text->bytes(), WriteSampleText(options));

  // Starts before the first report and runs past the last, so that months with no records and
  // months known only from later blocks are compared too.
  for (Date month{1998, 10, 1}; month <= Date{2000, 5, 1}; month = AddMonths(month, 1)) {
    const RecordTable table = Month(month);
    EXPECT_EQ(Records(table), oracle.Month(month.year, month.month)) << FormatIsoDate(month);
    EXPECT_EQ(table.ResultFlg, oracle.IsFinished(month.year, month.month)) << FormatIsoDate(month);
  }
  for (int year : {1998, 1999, 2000, 2001}) {
    EXPECT_EQ(Records(Year({year, 7, 1})), oracle.Year(year)) << year;
  }
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleVariantTest,
    ::testing::Values(
        Variant{"Daily", [](SampleOptions&) {}, std::nullopt},
        Variant{"ThreeADay", [](SampleOptions& o) { o.reportsPerDay = 3; }, std::nullopt},
        Variant{"OnChosenDaysWithoutTitles",
                [](SampleOptions& o) {
                  o.reportDays = {1, 10, 20, 31};
                  o.titleLines = false;
                },
                std::nullopt},
        Variant{"EveryNineDays", [](SampleOptions& o) { o.everyDays = 9; }, std::nullopt},
        Variant{"SplitMidBlock", [](SampleOptions&) {}, std::size_t{1001}},
        Variant{"SplitTwoADayWithoutTitles",
                [](SampleOptions& o) {
                  o.reportsPerDay = 2;
                  o.titleLines = false;
                  // Every second day from January 1, 1999 lands on January 31 but then on March
                  // 30, so the samples hold months with and without a report on their last day.
                  o.everyDays = 2;
                },
                std::size_t{65537}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace kovarine::sample
