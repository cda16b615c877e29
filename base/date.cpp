/*
 * Calendar arithmetic on plain year, month and day numbers, plus the parsing and formatting of
 * dates as text. MonthDays is the base: validation and month stepping both take their day limits
 * from it. ParseReportDate consumes its text from the front piece by piece and gives a date only
 * when everything matched and the day exists.
 */
#include "base/date.h"

#include <cstdio>

namespace kovarine {
namespace {

// Days of each month, January first, in a year without 29 February.
constexpr std::string_view kMonthDays = "312831303130313130313031";

// Reads 1 to maxDigits ASCII digits from the front of text.
std::optional<int> TakeDigits(std::string_view& text, std::size_t minDigits, std::size_t maxDigits) {
  std::size_t n = 0;
  int value = 0;
  while (n < text.size() && n < maxDigits && text[n] >= '0' && text[n] <= '9') {
    value = value * 10 + (text[n] - '0');
    ++n;
  }
  // Too few digits leave the text untouched. Digits beyond maxDigits stay in it, so a three-digit
  // month fails at the literal that follows.
  if (n < minDigits) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

bool TakeLiteral(std::string_view& text, std::string_view literal) {
  if (!text.starts_with(literal)) return false;
  text.remove_prefix(literal.size());
  return true;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int16_t MonthDays(int year, int month) {
  if (month < 1 || month > 12) return 0;
  // Two characters per month: April starts at index 6 and reads "30".
  const auto at = static_cast<std::size_t>(month - 1) * 2;
  auto days = static_cast<std::int16_t>((kMonthDays[at] - '0') * 10 + (kMonthDays[at + 1] - '0'));
  if (month == 2 && IsLeapYear(year)) ++days;
  return days;
}

bool IsValidDate(int year, int month, int day) {
  // MonthDays gives 0 for a month outside 1 to 12, so no day passes and the month needs no test of
  // its own.
  return year >= 1 && year <= 9999 && day >= 1 && day <= MonthDays(year, month);
}

Date AddMonths(const Date& date, int months) {
  // Months are counted from January of year 0, so a step across a year's end needs no special
  // case.
  const long long index = static_cast<long long>(date.year) * 12 + (date.month - 1) + months;
  Date out = date;
  // Division rounds toward zero, so negative counts are shifted to round down: -1 gives year -1
  // and month 12.
  out.year = static_cast<int>(index >= 0 ? index / 12 : (index - 11) / 12);
  out.month = static_cast<int>(index - static_cast<long long>(out.year) * 12) + 1;
  const int last = MonthDays(out.year, out.month);
  // 31 January 2023 plus one month becomes 28 February; stepping back then gives the 28th, not the
  // 31st.
  if (out.day > last) out.day = last;
  return out;
}

Date AddYears(const Date& date, int years) { return AddMonths(date, years * 12); }

Date FirstOfMonth(const Date& date) { return Date{date.year, date.month, 1, 0, 0, 0}; }

// 29 becomes 2029 and 30 becomes 1930.
int ExpandTwoDigitYear(int twoDigits) { return twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits; }

std::optional<Date> ParseReportDate(std::string_view text) {
  const auto year = TakeDigits(text, 2, 2);
  if (!year || !TakeLiteral(text, "年")) return std::nullopt;
  const auto month = TakeDigits(text, 1, 2);
  if (!month || !TakeLiteral(text, "月")) return std::nullopt;
  const auto day = TakeDigits(text, 1, 2);
  if (!day || !TakeLiteral(text, "日") || !text.empty()) return std::nullopt;
  const int fullYear = ExpandTwoDigitYear(*year);
  if (!IsValidDate(fullYear, *month, *day)) return std::nullopt;
  return Date{fullYear, *month, *day, 0, 0, 0};
}

std::string FormatIsoDate(const Date& date) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
  return buffer;
}

// Zero padding keeps the key at one spelling per month, such as 2024-03, which CheckPlanAlerts
// relies on when comparing strings.
std::string FormatIsoMonth(const Date& date) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d", date.year, date.month);
  return buffer;
}

}  // namespace kovarine
