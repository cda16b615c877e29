/*
 * Turns usage records into the totals, averages and axis bases of the two graphs. Both paths
 * extrapolate a running month through ProjectTotal, and results are rounded half to even and
 * clamped before they become integers, since converting an out-of-range double is undefined.
 */
#include "graph/figures.h"

#include <algorithm>
#include <limits>

#include "base/date.h"
#include "base/rounding.h"

namespace kovarine {
namespace {

constexpr double kInt32Max = static_cast<double>(std::numeric_limits<std::int32_t>::max());
constexpr double kInt32Min = static_cast<double>(std::numeric_limits<std::int32_t>::min());
constexpr double kInt64Max = static_cast<double>(std::numeric_limits<std::int64_t>::max());
constexpr double kInt64Min = static_cast<double>(std::numeric_limits<std::int64_t>::min());

std::int32_t ClampToInt32(double value) {
  if (value >= kInt32Max) return std::numeric_limits<std::int32_t>::max();
  if (value <= kInt32Min) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// kInt64Max as a double is 2^63, one past the largest int64, so it clamps with ">=".
std::int64_t ClampToInt64(double value) {
  if (value >= kInt64Max) return std::numeric_limits<std::int64_t>::max();
  if (value <= kInt64Min) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// The month total of `minutes` used by day `day` of a month of `monthDays` days.
std::int32_t ProjectTotal(std::int32_t minutes, int monthDays, int day) {
  if (day <= 0 || monthDays <= 0) return minutes;
  const double ratio = static_cast<double>(monthDays) / static_cast<double>(day);
  // 600 minutes by day 10 of a 30-day month give 600 × 3 = 1800.
  return ClampToInt32(RoundHalfEven(static_cast<double>(minutes) * ratio));
}

}  // namespace

// Takes the month's length from the record's own date, whereas ComputeMonthFigures uses the length
// its caller passes.
std::int32_t ProjectedMinutes(const UsageRecord& record) {
  return ProjectTotal(record.minutes, MonthDays(record.date.year, record.date.month),
                      record.date.day);
}

YearFigures ComputeYearFigures(std::span<const UsageRecord> records) {
  if (records.empty()) return {};
  YearFigures figures;
  // Starts at the lowest value so that the first record always replaces it, even with negative
  // minutes.
  figures.largest = std::numeric_limits<std::int32_t>::min();
  for (const UsageRecord& record : records) {
    // Single precision holds whole minutes exactly only up to 16,777,216; larger sums may be
    // rounded, and the average inherits that.
    figures.total += static_cast<float>(record.minutes);
    figures.largest = std::max(figures.largest, record.minutes);
    // A projection competes with the record's own minutes and doesn't replace them, so the basis
    // never falls below the recorded usage.
    if (!record.isFinal) figures.largest = std::max(figures.largest, ProjectedMinutes(record));
  }
  const float average = figures.total / static_cast<float>(records.size());
  figures.totalMinutes = ClampToInt64(RoundHalfEven(static_cast<double>(figures.total)));
  figures.averageMinutes = ClampToInt64(RoundHalfEven(static_cast<double>(average)));
  return figures;
}

MonthFigures ComputeMonthFigures(std::span<const UsageRecord> records, bool resultFlg,
                                 int daysInMonth) {
  if (records.empty()) return {};
  // Minutes are cumulative, so the last record alone carries the month's usage; this relies on the
  // oldest-first order.
  const UsageRecord& last = records.back();
  MonthFigures figures;
  figures.usage = last.minutes;
  if (resultFlg) {
    figures.basis = last.minutes;
  } else {
    // Set only on this branch; an empty projection tells the drawing code that there is no target
    // point to draw.
    figures.projection = ProjectTotal(last.minutes, daysInMonth, last.date.day);
    figures.basis = *figures.projection;
  }
  return figures;
}

}  // namespace kovarine
