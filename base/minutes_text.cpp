#include "base/minutes_text.h"

namespace kovarine {

std::string HoursAndMinutes(std::int64_t minutes) {
  // Whole hours rounded down, so a negative total keeps a non-negative rest.
  std::int64_t hours = minutes / 60;
  std::int64_t rest = minutes % 60;
  if (rest < 0) {
    rest += 60;
    --hours;
  }
  return std::to_string(hours) + "時間 " + std::to_string(rest) + "分";
}

}  // namespace kovarine
