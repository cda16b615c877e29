/*
 * Decides whether a set of options can be written in the fixed layout, and answers with the first
 * fault found or an empty text. The dates are checked before any month arithmetic is done on them;
 * the rhythm, the plans and the months without usage follow. Both the command line and the writer
 * call CheckSampleOptions, so options filled in directly by code meet the same limits.
 */
#include "tools/sample/sample_options.h"

#include <string_view>

#include "platform/codepage.h"

namespace kovarine::sample {
namespace {

bool IsCalendarDay(const Date& date) { return IsValidDate(date.year, date.month, date.day); }

std::string MonthText(const YearMonth& month) {
  // Cuts "2024-05-01" to "2024-05". CheckSampleOptions has already checked the month number when
  // it calls this.
  return FormatIsoDate(Date{month.first, month.second, 1, 0, 0, 0}).substr(0, 7);
}

// Empty when the plan fits a cell and survives the trip through cp932 unchanged.
std::string CheckPlan(std::string_view plan, std::string_view what) {
  const std::string bytes = platform::EncodeCp932(plan);
  // The limit counts encoded bytes, not characters: "10時間コース" has 7 characters and takes 12 bytes.
  if (bytes.size() > kPlanCellBytes) {
    return std::string(what) + " \"" + std::string(plan) + "\" takes " + std::to_string(bytes.size()) +
           " bytes in cp932; a plan cell holds " + std::to_string(kPlanCellBytes);
  }
  // A character that cp932 lacks does not come back the same, and the report would show a
  // different plan from the one asked for.
  if (platform::DecodeCp932(bytes) != plan) {
    return std::string(what) + " \"" + std::string(plan) + "\" has characters without a cp932 form";
  }
  for (const char c : plan) {
    // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character would be
    // negative there and count as control characters. A line break inside a cell would break up
    // the 80-byte line.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      return std::string(what) + " holds a control character";
    }
  }
  return {};
}

}  // namespace

std::string CheckSampleOptions(const SampleOptions& options) {
  if (!IsCalendarDay(options.from)) return "the first day is not a calendar day";
  if (!IsCalendarDay(options.to)) return "the last day is not a calendar day";
  // Without the times of day, a period that starts and ends on the same day is accepted whatever
  // the times say.
  const Date from{options.from.year, options.from.month, options.from.day, 0, 0, 0};
  const Date to{options.to.year, options.to.month, options.to.day, 0, 0, 0};
  if (to < from) return "the last day " + FormatIsoDate(to) + " lies before the first day " + FormatIsoDate(from);
  // The first block also shows the two months before it. A start in March 1930 reaches back to
  // January 1930 and passes; February reaches December 1929 and fails.
  const Date oldestShown = AddMonths(FirstOfMonth(from), -2);
  if (oldestShown.year < kFirstWritableYear) {
    return "the first report shows " + FormatIsoDate(oldestShown).substr(0, 7) +
           ", but two-digit years can only be written for " + std::to_string(kFirstWritableYear) + " to " +
           std::to_string(kLastWritableYear) + " (start in March " + std::to_string(kFirstWritableYear) +
           " or later)";
  }
  if (to.year > kLastWritableYear) {
    return "two-digit years can only be written up to " + std::to_string(kLastWritableYear);
  }
  if (options.everyDays < 1) return "the report interval must be at least one day";
  // Day 31 is valid here although some months lack it; those months then get no report for it.
  for (const int day : options.reportDays) {
    if (day < 1 || day > 31) return "report day " + std::to_string(day) + " is not a day of a month";
  }
  if (options.reportsPerDay < 1) return "there must be at least one report per report day";
  if (auto fault = CheckPlan(options.defaultPlan, "the default plan"); !fault.empty()) return fault;
  for (const auto& [month, plan] : options.plans) {
    // Has to precede MonthText, which builds a date from this month.
    if (month.second < 1 || month.second > 12) return "a plan is given for a month outside 1 to 12";
    if (auto fault = CheckPlan(plan, "the plan of " + MonthText(month)); !fault.empty()) return fault;
  }
  for (const auto& month : options.monthsWithoutUsage) {
    if (month.second < 1 || month.second > 12) return "a month without usage lies outside 1 to 12";
  }
  return {};
}

}  // namespace kovarine::sample
