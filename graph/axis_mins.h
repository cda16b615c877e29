// The time-axis maximum of both graphs, in minutes, chosen from the data and the three axis settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kovarine {

// The axis settings as the settings file stores them.
struct AxisSettings {
  std::int32_t AxisMode = 0;    // 0 automatic, 1 fit the plan, 2 fixed; any other value acts as 0
  std::int32_t AxisMins = 180;  // fixed maximum in minutes (mode 2)
  bool AxisOver = true;         // a chosen maximum below the automatic one gives way to it
};

// The largest axis maximum there is: the largest multiple of 60 minutes that fits in int32.
inline constexpr std::int32_t kLargestAxisMins = 2147483640;

// The automatic maximum A in minutes: the basis (minutes), at least 180, raised to the next whole
// hour. A negative basis gives 180; a basis too near INT32_MAX gives kLargestAxisMins.
std::int32_t AutomaticAxisMins(std::int32_t basis);

// The hours of a plan text that is, as a whole, 1 to 3 ASCII digits followed by "時間コース"
// ("10時間コース" -> 10); nothing for any other text.
std::optional<std::int32_t> PlanHours(std::string_view planText);

// The time-axis maximum F in minutes for the automatic basis (minutes) and the plan text of the
// newest record on display. Mode 1 uses the plan's hours, or A when the text names no plan; mode 2
// uses AxisMins; a chosen maximum below A stands only while AxisOver is off. A chosen maximum of
// 0 or less (a 0-hour plan, a stored AxisMins of 0 or less) cannot scale a graph and gives way to
// A, so F is always positive.
std::int32_t GetAxisMins(std::int32_t basis, std::string_view planText,
                         const AxisSettings& settings);

}  // namespace kovarine
