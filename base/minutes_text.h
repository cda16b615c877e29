// The text a duration in minutes is printed and spoken as, everywhere the meter shows one: the
// graphs' panels, the read-outs, the plan alerts and the report.
#pragma once

#include <cstdint>
#include <string>

namespace kovarine {

// "h時間 m分" of minutes: whole hours (rounded down) and the rest, 0 to 59 also for a negative
// total ("-1時間 59分" for −1).
std::string HoursAndMinutes(std::int64_t minutes);

}  // namespace kovarine
