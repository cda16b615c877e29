#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace kovarine::platform {
namespace {

// The local time differs from UTC by less than a day, so the local date of Now() lies within a
// day of the system clock's UTC date; this catches a wrong year or month base and a failed
// conversion (which leaves the fields zero).
TEST(Clock, NowIsTheSystemClockInLocalTime) {
  using namespace std::chrono;
  const sys_days utcToday = floor<days>(system_clock::now());
  const Date now = Now();
  ASSERT_TRUE(IsValidDate(now.year, now.month, now.day))
      << now.year << '-' << now.month << '-' << now.day;
  EXPECT_GE(now.hour, 0);
  EXPECT_LE(now.hour, 23);
  EXPECT_GE(now.minute, 0);
  EXPECT_LE(now.minute, 59);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 60);  // a leap second
  const sys_days localToday{year{now.year} / month{static_cast<unsigned>(now.month)} /
                            day{static_cast<unsigned>(now.day)}};
  EXPECT_LE(std::abs((localToday - utcToday).count()), 1);
}

}  // namespace
}  // namespace kovarine::platform
