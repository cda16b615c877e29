// The numbers the yearly and the monthly graph print and scale by, computed from the records on
// display. All values are minutes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "billing/usage_record.h"

namespace kovarine {

// The month total that a running month's record points to: minutes × (days of the record's month
// ÷ day of the record's date), in double precision, rounded to the nearest with halves to even and
// clamped into int32. The minutes themselves when the date has no day or no valid month.
std::int32_t ProjectedMinutes(const UsageRecord& record);

struct YearFigures {
  float total = 0.0F;               // T: the sum of all minutes, added up in float32
  std::int64_t totalMinutes = 0;    // T as a whole number, for its hours and minutes
  std::int64_t averageMinutes = 0;  // T ÷ record count in float32, rounded half to even
  std::int32_t largest = 0;         // G: the axis basis of the yearly graph
};

// The yearly graph's figures over its month records. G is the largest of all minutes and of the
// projections (ProjectedMinutes) of the records that are not final. All zero without records.
YearFigures ComputeYearFigures(std::span<const UsageRecord> records);

struct MonthFigures {
  std::int32_t usage = 0;                 // v: the last record's minutes
  std::optional<std::int32_t> projection; // P: only while the month runs
  std::int32_t basis = 0;                 // B: v for a final month, else P
};

// The monthly graph's figures over the records of one month, oldest first. While the month runs
// (resultFlg clear), P = (daysInMonth ÷ d) × v with d the last record's day, rounded half to even
// and clamped into int32 (v when d or daysInMonth is not positive). All zero without records.
MonthFigures ComputeMonthFigures(std::span<const UsageRecord> records, bool resultFlg,
                                 int daysInMonth);

}  // namespace kovarine
