/*
 * Checks calendar steps by months and years, and the reading of report dates with two-digit years.
 */
#include "base/date.h"

#include <gtest/gtest.h>

namespace kovarine {
namespace {

TEST(CalendarSteps, KeepTheDayOrMoveToTheLastDayOfAShorterMonth) {
  struct Case { Date from; int months; Date to; };
  // The day is cut only when the target month is too short: 14 months back from 31 May 2000 is 31
  // March 1999, still the 31st.
  const Case cases[] = {
      {{2000, 1, 31, 9, 15, 30}, 1, {2000, 2, 29, 9, 15, 30}},  // time of day kept
      {{1999, 1, 31}, 1, {1999, 2, 28}},
      {{2000, 3, 31}, -1, {2000, 2, 29}},
      {{2000, 12, 15}, 1, {2001, 1, 15}},
      {{2000, 1, 15}, -1, {1999, 12, 15}},
      {{2000, 2, 29}, 12, {2001, 2, 28}},
      {{2000, 2, 29}, 48, {2004, 2, 29}},
      {{2000, 5, 31}, -14, {1999, 3, 31}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddMonths(c.from, c.months), c.to) << FormatIsoDate(c.from) << " + " << c.months;
  }
  EXPECT_EQ(AddYears(Date{2000, 2, 29}, -1), (Date{1999, 2, 28}));
}

TEST(ReportDates, ReadTwoDigitYearsAs1930To2029) {
  struct Case { std::string text; std::optional<Date> date; };
  // The century turns between 29 and 30. Month and day may have one digit, but the year needs two
  // and trailing blanks are refused. 29 February passes for 2000, a leap year, and fails for 1999.
  const Case cases[] = {
      {"99年11月01日", Date{1999, 11, 1}},
      {"00年02月29日", Date{2000, 2, 29}},
      {"29年12月31日", Date{2029, 12, 31}},
      {"30年01月01日", Date{1930, 1, 1}},
      {"00年2月9日", Date{2000, 2, 9}},
      {"99年02月29日", std::nullopt},
      {"00年02月30日", std::nullopt},
      {"00年13月01日", std::nullopt},
      {"00年00月01日", std::nullopt},
      {"00年01月00日", std::nullopt},
      {"00年01月32日", std::nullopt},
      {"2000年01月01日", std::nullopt},
      {"00年01月01日 ", std::nullopt},
      {"00/01/01", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseReportDate(c.text), c.date) << c.text;
}

}  // namespace
}  // namespace kovarine
