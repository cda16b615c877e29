/*
 * Checks the minute arithmetic behind the year and month graphs: projecting a running record to
 * its whole month, totalling a year, and reducing a month to its last record. The Final and
 * Running builders make the input records, and tables of cases compare every resulting field. Two
 * further tests hand the result to GetAxisMins, to show that the projection and not the bare usage
 * sets the axis.
 */
#include "graph/figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "graph/axis_mins.h"

namespace kovarine {
namespace {

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// The day is fixed at 1, which would multiply the minutes by the month's length if a final record
// were projected. FinalRecordIsNotProjected relies on this: 300 in March must stay 300, not become
// 9300.
UsageRecord Final(int year, int month, std::int32_t minutes) {
  UsageRecord record;
  record.isFinal = true;
  record.date = Date{year, month, 1};
  record.plan = "10時間コース";
  record.minutes = minutes;
  return record;
}

// Builds on Final so that the plan matches, then clears the final flag and sets the day that the
// projection divides by.
UsageRecord Running(int year, int month, int day, std::int32_t minutes) {
  UsageRecord record = Final(year, month, minutes);
  record.isFinal = false;
  record.date.day = day;
  return record;
}

TEST(ProjectedMinutesTest, ScalesToTheWholeMonthRoundingHalfToEven) {
  struct Case {
    UsageRecord record;
    std::int32_t expected;
  };
  // The projection is minutes * days in month / day, so 300 on 10 March gives 300 * 31 / 10 = 930.
  // Results outside the int32 range are clamped to its ends. A day of 0 or a month of 13 leaves
  // the minutes as they are.
  const Case cases[] = {
      {Running(2001, 3, 10, 300), 930},
      {Running(2001, 4, 10, 300), 900},
      {Running(2001, 4, 30, 300), 300},   // dated the last day: the minutes themselves
      {Running(2000, 2, 10, 100), 290},   // leap February, 29 days
      {Running(2001, 2, 10, 100), 280},
      {Running(2001, 1, 2, 1), 16},       // 15.5 -> 16
      {Running(2001, 1, 2, 3), 46},       // 46.5 -> 46
      {Running(2001, 4, 4, 5), 38},       // 37.5 -> 38
      {Running(2001, 4, 4, 3), 22},       // 22.5 -> 22
      {Running(2001, 1, 1, 0), 0},
      {Running(2001, 1, 1, kInt32Max), kInt32Max},
      {Running(2001, 1, 2, kInt32Max), kInt32Max},
      {Running(2001, 1, 1, kInt32Min), kInt32Min},
      {Running(2001, 1, 0, 300), 300},    // no day: no division
      {Running(2001, 13, 10, 300), 300},  // no such month
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProjectedMinutes(c.record), c.expected)
        << c.record.date.year << "-" << c.record.date.month << "-" << c.record.date.day << " "
        << c.record.minutes << " minutes";
  }
}

struct YearCase {
  std::string_view name;
  std::vector<UsageRecord> records;
  float total;
  std::int64_t totalMinutes;
  // Halves go to the even neighbour: 719 / 2 = 359.5 gives 360, while 717 / 2 = 358.5 gives 358.
  std::int64_t averageMinutes;
  // Takes the projection of a running record into account, although the totals add its bare
  // minutes. In RunningMarchProjects the sum uses 300, yet the largest is 930.
  std::int32_t largest;
};

void PrintTo(const YearCase& c, std::ostream* os) { *os << c.name; }

class ComputeYearFiguresTest : public ::testing::TestWithParam<YearCase> {};

TEST_P(ComputeYearFiguresTest, SumsAveragesAndFindsTheLargest) {
  const YearCase& c = GetParam();
  const YearFigures figures = ComputeYearFigures(c.records);
  // Exact float equality is intended. In the huge case each addend rounds to 2^31 as a float, so
  // the total is exactly 2^32.
  EXPECT_EQ(figures.total, c.total);
  EXPECT_EQ(figures.totalMinutes, c.totalMinutes);
  EXPECT_EQ(figures.averageMinutes, c.averageMinutes);
  EXPECT_EQ(figures.largest, c.largest);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ComputeYearFiguresTest, ::testing::Values(
  YearCase{"NoRecords", {}, 0.0F, 0, 0, 0},
  YearCase{"OneJanuary", {Final(2001, 1, 125)}, 125.0F, 125, 125, 125},
  YearCase{"RunningMarchProjects",
           {Final(2001, 1, 100), Final(2001, 2, 200), Running(2001, 3, 10, 300)},
           600.0F, 600, 200, 930},
  YearCase{"FinalRecordIsNotProjected", {Final(2001, 3, 300)}, 300.0F, 300, 300, 300},
  YearCase{"LargestFinalAboveProjection",
           {Final(2001, 1, 1000), Running(2001, 2, 14, 100)}, 1100.0F, 1100, 550, 1000},
  YearCase{"AverageHalfRoundsUp", {Final(2001, 1, 359), Final(2001, 2, 360)}, 719.0F, 719, 360, 360},
  YearCase{"AverageHalfRoundsDown", {Final(2001, 1, 358), Final(2001, 2, 359)}, 717.0F, 717, 358, 359},
  YearCase{"ZeroTotal", {Final(2001, 1, 0), Final(2001, 2, 0)}, 0.0F, 0, 0, 0},
  YearCase{"HugeMinutesClampTheProjection",
           {Final(2001, 1, kInt32Max), Running(2001, 2, 1, kInt32Max)},
           2.0F * 2147483648.0F, 4294967296, 2147483648, kInt32Max}),
  [](const ::testing::TestParamInfo<YearCase>& caseInfo) {
    return std::string(caseInfo.param.name);
  });
// clang-format on

TEST(ComputeYearFiguresTest, TotalAddsUpInSinglePrecision) {
  // 2^24 + 1 has no float; a float total drops the single minute, as the graph does.
  const std::vector<UsageRecord> records = {Final(2001, 1, 16777216), Final(2001, 2, 1)};
  const YearFigures figures = ComputeYearFigures(records);
  EXPECT_EQ(figures.total, 16777216.0F);
  // The integer total follows the float sum and misses the same minute; a 64-bit sum would give
  // 16777217.
  EXPECT_EQ(figures.totalMinutes, 16777216);
}

TEST(ComputeYearFiguresTest, RunningMarchScalesTheAutomaticAxisFromItsProjection) {
  const std::vector<UsageRecord> records = {Running(2001, 3, 10, 300)};
  const YearFigures figures = ComputeYearFigures(records);
  EXPECT_EQ(figures.largest, 930);
  // The projection of 930 minutes is 15.5 hours, raised to 16 hours or 960. The bare 300 minutes
  // would have given an axis of 300.
  EXPECT_EQ(GetAxisMins(figures.largest, records.back().plan, AxisSettings{}), 960);
}

struct MonthCase {
  std::string_view name;
  std::vector<UsageRecord> records;
  // Decides alone whether a projection is made. The case named Final uses records whose own
  // isFinal is false and still expects none.
  bool resultFlg;
  // Passed in by the caller, not worked out from the record's date. With 0 days the projection
  // falls back to the usage.
  int daysInMonth;
  std::int32_t usage;
  std::optional<std::int32_t> projection;
  // Equals the projection when there is one and the usage otherwise, so an empty month gives 0.
  std::int32_t basis;
};

void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.name; }

class ComputeMonthFiguresTest : public ::testing::TestWithParam<MonthCase> {};

// Earlier records do not enter the result: with 60, 200 and 300 minutes in a 30-day month, only
// the 300 on the 10th counts, giving 300 * 30 / 10 = 900.
TEST_P(ComputeMonthFiguresTest, TakesTheLastRecord) {
  const MonthCase& c = GetParam();
  const MonthFigures figures = ComputeMonthFigures(c.records, c.resultFlg, c.daysInMonth);
  EXPECT_EQ(figures.usage, c.usage);
  EXPECT_EQ(figures.projection, c.projection);
  EXPECT_EQ(figures.basis, c.basis);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ComputeMonthFiguresTest, ::testing::Values(
  MonthCase{"NoRecords", {}, false, 30, 0, std::nullopt, 0},
  MonthCase{"Running30DayMonth",
            {Running(2001, 4, 3, 60), Running(2001, 4, 7, 200), Running(2001, 4, 10, 300)},
            false, 30, 300, 900, 900},
  MonthCase{"Running31DayMonth", {Running(2001, 3, 10, 300)}, false, 31, 300, 930, 930},
  MonthCase{"RunningOnLastDay", {Running(2001, 4, 12, 100), Running(2001, 4, 30, 500)},
            false, 30, 500, 500, 500},
  MonthCase{"RunningHalfToEven", {Running(2001, 4, 4, 3)}, false, 30, 3, 22, 22},
  MonthCase{"Final", {Running(2001, 4, 10, 300), Running(2001, 4, 30, 650)},
            true, 30, 650, std::nullopt, 650},
  MonthCase{"FinalNotOnLastDay", {Running(2001, 4, 10, 300)}, true, 30, 300, std::nullopt, 300},
  MonthCase{"HugeMinutesClamp", {Running(2001, 1, 1, kInt32Max)}, false, 31,
            kInt32Max, kInt32Max, kInt32Max},
  MonthCase{"NoDayDoesNotDivide", {Running(2001, 1, 0, 300)}, false, 31, 300, 300, 300},
  MonthCase{"NoMonthDays", {Running(2001, 1, 10, 300)}, false, 0, 300, 300, 300}),
  [](const ::testing::TestParamInfo<MonthCase>& caseInfo) {
    return std::string(caseInfo.param.name);
  });
// clang-format on

TEST(ComputeMonthFiguresTest, Running30DayMonthGivesAxisAtItsProjection) {
  const std::vector<UsageRecord> records = {Running(2001, 4, 10, 300)};
  const MonthFigures figures = ComputeMonthFigures(records, false, 30);
  // 900 minutes are already 15 whole hours, so the axis adds no headroom above the projection.
  EXPECT_EQ(GetAxisMins(figures.basis, records.back().plan, AxisSettings{}), 900);
}

}  // namespace
}  // namespace kovarine
