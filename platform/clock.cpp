/*
 * Converts the system time to local calendar fields, directly or through one shared Clock object.
 */
#include "platform/clock.h"

#include <ctime>

namespace kovarine::platform {

Date Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // tm counts years from 1900 and months from 0.
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
              local.tm_hour, local.tm_min, local.tm_sec};
}

namespace {

class SystemClockImpl final : public Clock {
 public:
  // Without the qualifier this would call itself.
  Date Now() override { return platform::Now(); }
};

}  // namespace

Clock& SystemClock() {
  static SystemClockImpl clock;
  return clock;
}

}  // namespace kovarine::platform
