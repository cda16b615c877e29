// Which system the tests run on, for the tables whose cases answer by each system's rule.
#pragma once

namespace kovarine::test {

#ifdef _WIN32
inline constexpr bool kWindows = true;
#else
inline constexpr bool kWindows = false;
#endif

}  // namespace kovarine::test
