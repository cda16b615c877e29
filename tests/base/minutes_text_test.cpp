#include "base/minutes_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace kovarine {
namespace {

TEST(HoursAndMinutesTest, WholeHoursRoundedDownAndTheRest) {
  struct Case {
    std::int64_t minutes;
    const char* text;
  };
  const Case cases[] = {
      {0, "0時間 0分"},
      {59, "0時間 59分"},
      {60, "1時間 0分"},
      {947, "15時間 47分"},
      {100 * 60 + 1, "100時間 1分"},
      // A negative total (a month whose report went back) keeps a rest of 0 to 59.
      {-1, "-1時間 59分"},
      {-60, "-1時間 0分"},
      {-61, "-2時間 59分"},
      {std::numeric_limits<std::int32_t>::max(), "35791394時間 7分"},
      {std::numeric_limits<std::int64_t>::min(), "-153722867280912931時間 52分"},
  };
  for (const Case& c : cases) EXPECT_EQ(HoursAndMinutes(c.minutes), c.text) << c.minutes;
}

}  // namespace
}  // namespace kovarine
