/*
 * Derives usage from the seed and the calendar alone. DayUsage is the one source of figures, and
 * month, running and report totals are sums over it, so a month shows the same total in every
 * block that holds it. Nothing is cached or changed after construction, and calls may come in any
 * order. ReportDates separately walks the period and picks the days that carry reports.
 */
#include "tools/sample/usage_model.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace kovarine::sample {
namespace {

// With both limits a day has at most 4 * 30 = 120 minutes and a 31-day month 3720, far inside the
// range of the totals.
constexpr int kMaxCallsPerDay = 4;
constexpr int kMaxMinutesPerCall = 30;

// splitmix64: a small generator whose output is the same with every compiler and library.
std::uint64_t NextRandom(std::uint64_t& state) {
  // Unsigned arithmetic wraps by definition, which the mixing needs. Any change to these constants
  // changes the usage drawn for every seed.
  state += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// A number in 0 to bound − 1.
std::int32_t Draw(std::uint64_t& state, int bound) {
  // `bound` must be above zero, since it is the divisor.
  return static_cast<std::int32_t>(NextRandom(state) % static_cast<std::uint64_t>(bound));
}

Date NextDay(const Date& day) {
  // January 31 is not below the month's 31 days, so it falls through to the first of February;
  // December goes on to the next year through AddMonths.
  if (day.day < MonthDays(day.year, day.month)) return Date{day.year, day.month, day.day + 1, 0, 0, 0};
  const Date next = AddMonths(FirstOfMonth(day), 1);
  return Date{next.year, next.month, 1, 0, 0, 0};
}

Date Midnight(const Date& day) { return Date{day.year, day.month, day.day, 0, 0, 0}; }

}  // namespace

SampleModel::SampleModel(SampleOptions options) : options_(std::move(options)) {}

UsageTotal SampleModel::DayUsage(const Date& day) const {
  if (IsWithoutUsage(day.year, day.month)) return {};
  // Counting 31 places for every month gives each date its own key: 2024-01-31 is 752958 and
  // 2024-02-01 is 752959.
  const auto key = static_cast<std::uint64_t>((day.year * 12 + day.month - 1) * 31 + day.day - 1);
  // A fresh state for every date makes a day's usage independent of which days were asked for
  // before.
  std::uint64_t state = options_.seed ^ (key * 0xD1B54A32D192ED03ULL);
  UsageTotal usage;
  usage.calls = Draw(state, kMaxCallsPerDay + 1);
  // Adding 1 turns a draw of 0 to 29 into 1 to 30 minutes, so no call lasts zero minutes.
  for (std::int32_t call = 0; call < usage.calls; ++call) usage.minutes += 1 + Draw(state, kMaxMinutesPerCall);
  return usage;
}

UsageTotal SampleModel::MonthTotal(int year, int month) const {
  return RunningTotal(Date{year, month, MonthDays(year, month), 0, 0, 0});
}

UsageTotal SampleModel::RunningTotal(const Date& day) const {
  UsageTotal total;
  for (int d = 1; d <= day.day; ++d) {
    const UsageTotal usage = DayUsage(Date{day.year, day.month, d, 0, 0, 0});
    total.calls += usage.calls;
    total.minutes += usage.minutes;
  }
  return total;
}

UsageTotal SampleModel::ReportTotal(const Date& day, int index) const {
  // On the first of a month there is no earlier day to add, and day 0 is never formed.
  UsageTotal total = day.day > 1 ? RunningTotal(Date{day.year, day.month, day.day - 1, 0, 0, 0}) : UsageTotal{};
  const UsageTotal usage = DayUsage(day);
  const int reports = std::max(options_.reportsPerDay, 1);
  // Keeps the share between one part and the whole day, even for an index outside the day's
  // reports.
  const int share = std::clamp(index + 1, 1, reports);
  total.calls += usage.calls * share / reports;
  // Multiplying before dividing keeps the steps fine: 50 minutes over 3 reports give 16, 33 and
  // 50. In the last report share equals reports, so nothing is lost to rounding.
  total.minutes += usage.minutes * share / reports;
  return total;
}

std::vector<Date> SampleModel::ReportDates() const {
  std::vector<Date> dates;
  const Date last = Midnight(options_.to);
  const int every = std::max(options_.everyDays, 1);
  int index = 0;
  // Both ends are included. `index` counts every calendar day, chosen or not, so an interval of 7
  // from the 1st gives the 1st, 8th and 15th.
  for (Date day = Midnight(options_.from); day <= last; day = NextDay(day), ++index) {
    const bool chosen = options_.reportDays.empty()
                            ? index % every == 0
                            : std::find(options_.reportDays.begin(), options_.reportDays.end(), day.day) !=
                                  options_.reportDays.end();
    if (chosen) dates.push_back(day);
  }
  return dates;
}

bool SampleModel::IsWithoutUsage(int year, int month) const {
  return options_.monthsWithoutUsage.contains(YearMonth{year, month});
}

std::string SampleModel::Plan(int year, int month) const {
  if (IsWithoutUsage(year, month)) return {};
  const auto found = options_.plans.find(YearMonth{year, month});
  // A month's own entry wins even when its text is empty.
  const std::string& plan = found != options_.plans.end() ? found->second : options_.defaultPlan;
  return std::string(TrimBlanks(plan));
}

}  // namespace kovarine::sample
