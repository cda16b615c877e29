// The choices behind one sample billing file: the period and rhythm of its reports, the plans in
// force, the months without usage and the seed of the usage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/date.h"

namespace kovarine::sample {

// A calendar month: four-digit year, month 1 to 12.
using YearMonth = std::pair<int, int>;

// The reports carry two-digit years, which read back as 1930 to 2029: every month a block
// shows, including the two months before the first report, must lie in these years.
inline constexpr int kFirstWritableYear = 1930;
inline constexpr int kLastWritableYear = 2029;

// A plan cell holds at most this many cp932 bytes.
inline constexpr std::size_t kPlanCellBytes = 16;

struct SampleOptions {
  Date from;                    // first day that may carry a report (time of day ignored)
  Date to;                      // last day that may carry a report (time of day ignored)
  int everyDays = 1;            // one report every N days, counting from `from`
  std::vector<int> reportDays;  // when not empty: reports only on these days of each month
  int reportsPerDay = 1;        // reports on each report day; each later one adds some of the
                                // day's usage, the last holds the day's full totals
  std::uint64_t seed = 1;       // the usage of every day is drawn from it
  std::string defaultPlan = "10時間コース";     // UTF-8
  std::map<YearMonth, std::string> plans;        // UTF-8; the plan of a month instead of defaultPlan
  std::set<YearMonth> monthsWithoutUsage;        // months shown as "--回" / "--分"
  bool titleLines = true;       // a free 80-byte title line before each block
};

// Empty when the options can be written; otherwise a one-line account of what is wrong.
std::string CheckSampleOptions(const SampleOptions& options);

}  // namespace kovarine::sample
