// The date value of the meter: a calendar date with a time of day, and calendar steps on it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovarine {

struct Date {
  int year = 0;    // four digits, e.g. 1999
  int month = 0;   // 1 to 12
  int day = 0;     // 1 to MonthDays(year, month)
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59

  friend auto operator<=>(const Date&, const Date&) = default;
};

// Whether the year has a 29 February (Gregorian calendar).
bool IsLeapYear(int year);

// Number of days of a month: 28 to 31, or 0 for a month outside 1 to 12.
std::int16_t MonthDays(int year, int month);

// Whether year/month/day names a real calendar day (years 1 to 9999).
bool IsValidDate(int year, int month, int day);

// The date `months` calendar months later (earlier when negative). The day of the month is kept,
// or becomes the last day of a shorter month; the time of day is kept.
Date AddMonths(const Date& date, int months);

// The date `years` calendar years later (earlier when negative), as AddMonths does it.
Date AddYears(const Date& date, int years);

// The first day of the date's month, at midnight.
Date FirstOfMonth(const Date& date);

// The four-digit year of a two-digit report year: 00-29 read as 2000-2029, 30-99 as 1930-1999.
int ExpandTwoDigitYear(int twoDigits);

// Reads a report date "YY年MM月DD日" (one or two digits for month and day). Nothing when the
// text has another form or names no real day.
std::optional<Date> ParseReportDate(std::string_view text);

// "yyyy-mm-dd" of the date.
std::string FormatIsoDate(const Date& date);

// "yyyy-mm" of the date's month.
std::string FormatIsoMonth(const Date& date);

}  // namespace kovarine
