/*
 * Chooses the maximum of the time axis in minutes. GetAxisMins first works out the automatic value
 * from the basis, then lets the plan's hours or the fixed setting replace it, and falls back to it
 * when the choice is unusable. No state is kept between calls.
 */
#include "graph/axis_mins.h"

#include <cstddef>

namespace kovarine {
namespace {

constexpr std::int64_t kLeastAutomaticMins = 180;  // the automatic axis shows at least three hours
constexpr std::int64_t kMinutesPerHour = 60;
constexpr std::string_view kPlanSuffix = "時間コース";
constexpr std::size_t kMaxPlanDigits = 3;

}  // namespace

std::int32_t AutomaticAxisMins(std::int32_t basis) {
  // 64 bits: raising a basis near INT32_MAX to the next hour would overflow 32.
  std::int64_t automatic = basis < kLeastAutomaticMins ? kLeastAutomaticMins : basis;
  // 200 becomes (3 + 1) * 60 = 240, while 240 stays as it is.
  if (automatic % kMinutesPerHour != 0) {
    automatic = (automatic / kMinutesPerHour + 1) * kMinutesPerHour;
  }
  if (automatic > kLargestAxisMins) return kLargestAxisMins;
  return static_cast<std::int32_t>(automatic);
}

// "10時間コース" gives 10. The size check comes first, as the subtraction after it would wrap on a
// shorter text.
std::optional<std::int32_t> PlanHours(std::string_view planText) {
  if (planText.size() <= kPlanSuffix.size() ||
      planText.substr(planText.size() - kPlanSuffix.size()) != kPlanSuffix) {
    return std::nullopt;
  }
  const std::string_view digits = planText.substr(0, planText.size() - kPlanSuffix.size());
  if (digits.size() > kMaxPlanDigits) return std::nullopt;
  std::int32_t hours = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    hours = hours * 10 + (c - '0');
  }
  return hours;
}

std::int32_t GetAxisMins(std::int32_t basis, std::string_view planText,
                         const AxisSettings& settings) {
  const std::int32_t automatic = AutomaticAxisMins(basis);
  std::int32_t chosen = automatic;
  if (settings.AxisMode == 1) {
    // At most 999 hours, so the minutes fit easily in 32 bits.
    if (const auto hours = PlanHours(planText)) chosen = *hours * 60;
  } else if (settings.AxisMode == 2) {
    chosen = settings.AxisMins;
  }
  // Also catches a plan of 0 hours.
  if (chosen <= 0) return automatic;
  // With automatic 240 and chosen 180, AxisOver gives 240; without it the axis stays at 180.
  if (chosen < automatic && settings.AxisOver) return automatic;
  return chosen;
}

}  // namespace kovarine
