// How a month's usage stands against the hours its plan includes: the share used, the daily
// budget, and the day the usage would pass the plan at the present pace. The meter's alerts and
// the report share these figures. All values are minutes unless a name says otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "billing/usage_record.h"

namespace kovarine {

struct PlanUsage {
  std::string plan;                        // the plan text of the month's newest record
  std::int32_t planMinutes = 0;            // the hours the plan includes × 60; always above 0
  std::int32_t usage = 0;                  // the newest record's minutes: the month up to lastDay
  std::optional<std::int32_t> projection;  // the projected month total; only while the month runs
  int lastDay = 0;                         // the newest record's day of the month
  int daysInMonth = 0;
  bool final = false;                      // the month's totals are final
};

// The month's standing from its records (oldest first), as the monthly graph reads them.
// Nothing without records, or when the newest record's plan names no hours (PlanHours: no usage
// cell, a text of another form) or 0 hours.
std::optional<PlanUsage> MeasurePlanUsage(std::span<const UsageRecord> records, bool resultFlg,
                                          int daysInMonth);

// Whether `minutes` reach `percent` per cent of the plan, exactly: minutes × 100 ≥ percent ×
// planMinutes.
bool ReachesPercent(std::int64_t minutes, int percent, std::int32_t planMinutes);

// The whole per cent of the plan that `minutes` make, rounded down (so 79.9 % reads 79).
std::int64_t PercentOfPlan(std::int64_t minutes, std::int32_t planMinutes);

// The minutes the plan still includes (planMinutes − usage) divided by the days left after the
// newest record's day (daysInMonth − lastDay), rounded down. Nothing when the usage is over the
// plan, the month is final, or no day is left.
std::optional<std::int32_t> DailyBudget(const PlanUsage& usage);

// The daily budget after one record's day: DailyBudget of the record measured alone, as the
// newest of its month (nothing for a final record or a plan without hours).
std::optional<std::int32_t> RecordDailyBudget(const UsageRecord& record);

// The day of the month on which the usage, going on at its pace so far (usage ÷ lastDay a day),
// first passes the plan: the integer part of planMinutes × lastDay ÷ usage, plus 1. Nothing
// without usage or when that day lies after the month's end.
std::optional<int> PassDay(const PlanUsage& usage);

}  // namespace kovarine
