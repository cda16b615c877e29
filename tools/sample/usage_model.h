// The usage behind a sample billing file, drawn from its seed, and the totals and plans a
// correct reader of the file must find.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/date.h"
#include "tools/sample/sample_options.h"

namespace kovarine::sample {

struct UsageTotal {
  std::int32_t calls = 0;    // connections
  std::int32_t minutes = 0;  // minutes of connection

  friend bool operator==(const UsageTotal&, const UsageTotal&) = default;
};

// Every calendar day has usage of its own, a function of the seed and the date alone (0 to 4
// calls of 1 to 30 minutes each), whether or not a report falls on it; a month without usage has
// none. The draws use a fixed generator, so a seed gives the same file on every platform.
class SampleModel {
 public:
  explicit SampleModel(SampleOptions options);

  const SampleOptions& options() const { return options_; }

  // The usage of one day; zero in a month without usage.
  UsageTotal DayUsage(const Date& day) const;

  // The final totals of a month.
  UsageTotal MonthTotal(int year, int month) const;

  // The totals from the 1st of the day's month through the day itself.
  UsageTotal RunningTotal(const Date& day) const;

  // The totals shown by report `index` (0 to reportsPerDay − 1) of a report day: the month up to
  // the day before, plus a growing share of the day; the last report of the day shows
  // RunningTotal(day).
  UsageTotal ReportTotal(const Date& day, int index) const;

  // The days that carry reports, ascending, each once, at midnight.
  std::vector<Date> ReportDates() const;

  int ReportsPerDay() const { return options_.reportsPerDay; }

  bool IsWithoutUsage(int year, int month) const;

  // The plan as the reader finds it: the UTF-8 plan text without surrounding blanks; empty for a
  // month without usage.
  std::string Plan(int year, int month) const;

 private:
  SampleOptions options_;
};

}  // namespace kovarine::sample
