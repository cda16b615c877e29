/*
 * Checks the usage that a SampleModel draws mostly against itself: day usage must add up to the
 * running totals, running totals to the month total, and the several reports of one day to that
 * day's running total. As the drawn figures depend on the seed, the tests compare one accessor
 * with another and set only bounds on single draws and on how often usage occurs. Report dates and
 * plans follow from the options without any draw, so those tests list the exact results. The last
 * test ties the model to the written text, which must repeat for equal options and change with the
 * seed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/sample/sample_writer.h"
#include "tools/sample/usage_model.h"

namespace kovarine::sample {
namespace {

// The default seed is fixed, so the bounds that some tests put on drawn usage meet the same draws
// on every run.
SampleOptions Range(const Date& from, const Date& to, std::uint64_t seed = 42) {
  SampleOptions options;
  options.from = from;
  options.to = to;
  options.seed = seed;
  return options;
}

// Both ends count. With firstDay past lastDay the loop never runs and the total stays empty, which
// a caller below needs: after a report on January 31 it asks for days 32 to 31.
UsageTotal Sum(const SampleModel& model, int year, int month, int firstDay, int lastDay) {
  UsageTotal total;
  for (int day = firstDay; day <= lastDay; ++day) {
    const UsageTotal usage = model.DayUsage({year, month, day});
    total.calls += usage.calls;
    total.minutes += usage.minutes;
  }
  return total;
}

TEST(SampleModelTest, RunningTotalsGrowByEachDaysUsageUpToTheMonthTotal) {
  const SampleModel model(Range({1999, 1, 1}, {2000, 12, 31}));
  int daysWithUsage = 0;
  for (int year : {1999, 2000}) {
    for (int month = 1; month <= 12; ++month) {
      // A fresh total for each month, because running totals start again on the 1st.
      UsageTotal previous;
      const int days = MonthDays(year, month);
      for (int day = 1; day <= days; ++day) {
        const UsageTotal usage = model.DayUsage({year, month, day});
        const UsageTotal running = model.RunningTotal({year, month, day});
        ASSERT_GE(usage.calls, 0);
        ASSERT_LE(usage.calls, 4);
        ASSERT_GE(usage.minutes, usage.calls);  // every call takes 1 to 30 minutes
        ASSERT_LE(usage.minutes, usage.calls * 30);
        EXPECT_EQ(running, (UsageTotal{previous.calls + usage.calls, previous.minutes + usage.minutes}));
        previous = running;
        if (usage.calls > 0) ++daysWithUsage;
      }
      EXPECT_EQ(model.MonthTotal(year, month), previous) << year << "-" << month;
    }
  }
  // The range holds 365 + 366 = 731 days, so the two bounds ask for usage on more than half of
  // them and for at least one idle day.
  EXPECT_GT(daysWithUsage, 366);  // the draw is not stuck on zero
  EXPECT_LT(daysWithUsage, 731);
}

TEST(SampleModelTest, TheLastReportOfAMonthHoldsTheMonthTotalOnlyOnTheLastDayOrAfterAnIdleRest) {
  SampleOptions options = Range({1999, 1, 1}, {1999, 12, 31});
  // Day 31 is missing from the shorter months, so their last report falls on the 20th.
  options.reportDays = {10, 20, 31};
  const SampleModel model(options);
  int shortOfTotal = 0;
  for (int month = 1; month <= 12; ++month) {
    Date last{};
    for (const Date& day : model.ReportDates()) {
      if (day.month == month) last = day;
    }
    ASSERT_EQ(last.month, month);
    // The usage that the month's last report could not yet hold: days 21 to 30 in April, no days
    // at all in January.
    const UsageTotal rest = Sum(model, 1999, month, last.day + 1, MonthDays(1999, month));
    const bool atTotal = model.RunningTotal(last) == model.MonthTotal(1999, month);
    // Comparing the two conditions as booleans checks both directions: a total reached without one
    // of the two reasons fails just as a missed one does.
    EXPECT_EQ(atTotal, last.day == MonthDays(1999, month) || rest == UsageTotal{}) << "month " << month;
    if (!atTotal) ++shortOfTotal;
  }
  EXPECT_GT(shortOfTotal, 0);  // months of 30 days and February end after their last report
}

TEST(SampleModelTest, LaterReportsOfADayAddUsageAndTheLastHoldsTheDaysTotal) {
  SampleOptions options = Range({2000, 3, 1}, {2000, 3, 31});
  options.reportsPerDay = 3;
  const SampleModel model(options);
  for (const Date& day : model.ReportDates()) {
    // On the 1st there is no earlier day in the month to start from, so the count begins at
    // nothing.
    const UsageTotal before = day.day > 1 ? model.RunningTotal({day.year, day.month, day.day - 1}) : UsageTotal{};
    UsageTotal previous = before;
    for (int index = 0; index < 3; ++index) {
      const UsageTotal total = model.ReportTotal(day, index);
      // Equality is allowed, since a report with no new call repeats the total before it.
      EXPECT_GE(total.calls, previous.calls);
      EXPECT_GE(total.minutes, previous.minutes);
      previous = total;
    }
    EXPECT_EQ(previous, model.RunningTotal(day)) << FormatIsoDate(day);
  }
}

struct DatesCase {
  std::string_view name;
  Date from, to;
  int every;
  std::vector<int> days;
  std::vector<Date> expected;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const DatesCase& c, std::ostream* out) { *out << c.name; }

class SampleReportDatesTest : public ::testing::TestWithParam<DatesCase> {};

TEST_P(SampleReportDatesTest, FollowTheChosenRhythm) {
  SampleOptions options = Range(GetParam().from, GetParam().to);
  options.everyDays = GetParam().every;
  options.reportDays = GetParam().days;
  EXPECT_EQ(SampleModel(options).ReportDates(), GetParam().expected);
}

// The second case counts through a leap February: February 25 plus 10 days is March 6, then March
// 16, and March 26 lies past the end. The third gives its days unsorted and expects them in date
// order; January 1 lies before the range, and February has neither a 30th nor a 31st. In the last
// case February 2001 ends on the 28th, so neither chosen day exists and the list is empty.
INSTANTIATE_TEST_SUITE_P(
    Rhythms, SampleReportDatesTest,
    ::testing::Values(
        DatesCase{"DailyOverTheYearEnd", {1999, 12, 30, 17, 5, 0}, {2000, 1, 2}, 1, {},
                  {{1999, 12, 30}, {1999, 12, 31}, {2000, 1, 1}, {2000, 1, 2}}},
        DatesCase{"EveryTenDaysFromTheFirstDay", {2000, 2, 25}, {2000, 3, 20}, 10, {},
                  {{2000, 2, 25}, {2000, 3, 6}, {2000, 3, 16}}},
        DatesCase{"OnDaysOfTheMonthThatExist", {2000, 1, 15}, {2000, 4, 30}, 1, {31, 1, 30},
                  {{2000, 1, 30}, {2000, 1, 31}, {2000, 2, 1}, {2000, 3, 1}, {2000, 3, 30},
                   {2000, 3, 31}, {2000, 4, 1}, {2000, 4, 30}}},
        DatesCase{"OneDay", {2000, 2, 29}, {2000, 2, 29}, 3, {}, {{2000, 2, 29}}},
        DatesCase{"NoChosenDayInRange", {2001, 2, 1}, {2001, 2, 28}, 1, {29, 30}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(SampleModelTest, PlansAndMonthsWithoutUsageAreWhatTheReaderFinds) {
  SampleOptions options = Range({2000, 1, 1}, {2000, 6, 30});
  options.defaultPlan = " 10時間コース ";
  options.plans = {{{2000, 2}, "20時間コース"}, {{2000, 3}, "30時間コース"}};
  // March also has a plan of its own above; being without usage wins over it.
  options.monthsWithoutUsage = {{2000, 3}, {2000, 4}};
  const SampleModel model(options);
  EXPECT_EQ(model.Plan(2000, 1), "10時間コース");
  EXPECT_EQ(model.Plan(2000, 2), "20時間コース");
  EXPECT_EQ(model.Plan(2000, 3), "");  // without usage, the plan cell is blank
  for (int month : {3, 4}) {
    EXPECT_TRUE(model.IsWithoutUsage(2000, month));
    EXPECT_EQ(model.MonthTotal(2000, month), UsageTotal{});
    EXPECT_EQ(model.ReportTotal({2000, month, 20}, 0), UsageTotal{});
  }
  EXPECT_FALSE(model.IsWithoutUsage(2000, 5));
  EXPECT_NE(model.MonthTotal(2000, 5), UsageTotal{});
}

TEST(SampleModelTest, TheUsageIsAFunctionOfSeedAndDateAlone) {
  const SampleOptions wide = Range({1999, 1, 1}, {2000, 12, 31}, 9);
  SampleOptions narrow = Range({2000, 6, 10}, {2000, 6, 20}, 9);
  // The rhythm and the range differ from the wide sample, yet the days are compared from June 1 to
  // 30, so days outside the narrow range must give the same usage too.
  narrow.reportsPerDay = 2;
  narrow.reportDays = {10, 20};
  const SampleModel a(wide), b(narrow), other(Range({1999, 1, 1}, {2000, 12, 31}, 10));
  int differing = 0;
  for (int day = 1; day <= 30; ++day) {
    EXPECT_EQ(a.DayUsage({2000, 6, day}), b.DayUsage({2000, 6, day}));
    if (a.DayUsage({2000, 6, day}) != other.DayUsage({2000, 6, day})) ++differing;
  }
  // Two seeds may well draw the same usage for a day, so only more than 10 of the 30 days have to
  // differ.
  EXPECT_GT(differing, 10);

  EXPECT_EQ(WriteSampleText(wide), WriteSampleText(wide));
  EXPECT_NE(WriteSampleText(wide), WriteSampleText(other.options()));
}

}  // namespace
}  // namespace kovarine::sample
