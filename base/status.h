// The status that operations which can fail return: 0 done, -1 failed.
// Callers test for a negative value; the failing step has already told the user.
#pragma once

#include <cstdint>

namespace kovarine {

using Status = std::int16_t;
inline constexpr Status kDone = 0;
inline constexpr Status kFailed = -1;

}  // namespace kovarine
