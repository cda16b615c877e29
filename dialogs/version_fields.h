// How the version dialog turns values computed in int and double into its fields and indexes:
// shared by the dialog's files, not part of its interface.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "base/rounding.h"

namespace kovarine::version_fields {

// The 16-bit fields take values computed in int; whatever would not fit is held at the nearest end.
inline std::int16_t ToInt16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(value, std::numeric_limits<std::int16_t>::min(),
                                                         std::numeric_limits<std::int16_t>::max()));
}

inline int RoundedToInt(double value) { return static_cast<int>(RoundHalfEven(value)); }

// value ÷ 2 rounded, an exact half to the even neighbour.
inline int Half(int value) { return RoundedToInt(static_cast<double>(value) / 2.0); }

inline std::size_t Index(int value) { return static_cast<std::size_t>(value); }

}  // namespace kovarine::version_fields
