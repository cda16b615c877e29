/*
 * Rounds in floating point first and narrows to an integer only after a range check, because
 * converting an out-of-range double is undefined.
 */
#include "base/rounding.h"

#include <cmath>
#include <limits>

namespace kovarine {

double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double down = std::floor(x);
  // Never negative, even below zero: -2.5 gives down -3, fraction 0.5 and, -3 being odd, -2.
  const double fraction = x - down;
  if (fraction < 0.5) return down;
  if (fraction > 0.5) return down + 1.0;
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::optional<std::int32_t> RoundToInt32(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double r = RoundHalfEven(x);
  if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      r > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(r);
}

}  // namespace kovarine
