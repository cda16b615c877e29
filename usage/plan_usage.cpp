#include "usage/plan_usage.h"

#include "base/date.h"
#include "graph/axis_mins.h"
#include "graph/figures.h"

namespace kovarine {

std::optional<PlanUsage> MeasurePlanUsage(std::span<const UsageRecord> records, bool resultFlg, int daysInMonth) {
  if (records.empty()) return std::nullopt;
  const UsageRecord& newest = records.back();
  const std::optional<std::int32_t> hours = PlanHours(newest.plan);
  if (!hours || *hours <= 0) return std::nullopt;
  const MonthFigures figures = ComputeMonthFigures(records, resultFlg, daysInMonth);
  PlanUsage usage;
  usage.plan = newest.plan;
  usage.planMinutes = *hours * 60;
  usage.usage = figures.usage;
  usage.projection = figures.projection;
  usage.lastDay = newest.date.day;
  usage.daysInMonth = daysInMonth;
  usage.final = resultFlg;
  return usage;
}

bool ReachesPercent(std::int64_t minutes, int percent, std::int32_t planMinutes) {
  return minutes * 100 >= static_cast<std::int64_t>(percent) * planMinutes;
}

std::int64_t PercentOfPlan(std::int64_t minutes, std::int32_t planMinutes) {
  if (planMinutes <= 0 || minutes <= 0) return 0;
  return minutes * 100 / planMinutes;
}

std::optional<std::int32_t> DailyBudget(const PlanUsage& usage) {
  const int daysLeft = usage.daysInMonth - usage.lastDay;
  if (usage.final || daysLeft <= 0 || usage.usage > usage.planMinutes) return std::nullopt;
  return static_cast<std::int32_t>((usage.planMinutes - usage.usage) / daysLeft);
}

std::optional<std::int32_t> RecordDailyBudget(const UsageRecord& record) {
  const std::optional<PlanUsage> usage =
      MeasurePlanUsage({&record, 1}, record.isFinal, MonthDays(record.date.year, record.date.month));
  if (!usage) return std::nullopt;
  return DailyBudget(*usage);
}

std::optional<int> PassDay(const PlanUsage& usage) {
  if (usage.usage <= 0 || usage.lastDay <= 0) return std::nullopt;
  const std::int64_t day = static_cast<std::int64_t>(usage.planMinutes) * usage.lastDay / usage.usage + 1;
  if (day > usage.daysInMonth) return std::nullopt;
  return static_cast<int>(day);
}

}  // namespace kovarine
