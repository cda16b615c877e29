// Rounding of fractions to integers: to the nearest, an exact half to the even neighbour.
#pragma once

#include <cstdint>
#include <optional>

namespace kovarine {

// Nearest integral value of x, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double x);

// RoundHalfEven(x) as a 32-bit integer, or nothing when it does not fit (or x is not finite).
std::optional<std::int32_t> RoundToInt32(double x);

}  // namespace kovarine
