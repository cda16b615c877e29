/*
 * Checks the two conversions into the file clock's time type: one from Unix seconds plus
 * nanoseconds, one from Windows ticks of 100 ns. Table rows give a moment and say whether the
 * result is exact or clamps to an end of the type. The outermost seconds are computed from the
 * type's own limits, so those rows follow whatever range it has. The Unix conversion is measured
 * against clock arithmetic and the standard library, and the tick test then uses it as its
 * reference.
 */
#include "platform/file_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

namespace kovarine::platform {
namespace {

using FileTime = std::filesystem::file_time_type;
using std::chrono::file_clock;
using std::chrono::seconds;
using std::chrono::sys_seconds;

// The moment in whole seconds on the file clock, computed in seconds (which never overflow).
auto OnFileClock(std::int64_t unixSeconds) { return file_clock::from_sys(sys_seconds{seconds{unixSeconds}}); }

// Unix seconds of the first and last whole second the file time holds.
std::int64_t FirstSecond() {
  // Rounding up keeps the second inside the range; rounding down could name a second that begins
  // before min().
  return file_clock::to_sys(std::chrono::ceil<seconds>(FileTime::min())).time_since_epoch().count();
}
std::int64_t LastSecond() {
  // Rounding down gives a second that begins inside the range, though its later nanoseconds may
  // lie beyond max().
  return file_clock::to_sys(std::chrono::floor<seconds>(FileTime::max())).time_since_epoch().count();
}

// kMin and kMax stand for the very ends of the type: an unrepresentable moment must equal min() or
// max(), not just come near it.
enum class Expect { kExact, kMin, kMax };

struct UnixCase {
  const char* name;
  std::int64_t seconds;
  // Counts forward from the second, before 1970 too: -1 with 999'999'999 is one nanosecond before
  // 1970. May exceed a whole second, as the row with 2'000'000'000 does.
  std::int64_t nanoseconds;
  Expect expect;
};

TEST(FileTime, UnixMomentsAreExactInsideTheRangeAndSaturateOutside) {
  // With this second count, carrying the two seconds held in 2'000'000'000 nanoseconds would
  // overflow 64 bits; the result must be max(), not a wrapped value.
  constexpr std::int64_t kMaxSeconds = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMinSeconds = std::numeric_limits<std::int64_t>::min();
  const UnixCase cases[] = {
      {"1970", 0, 0, Expect::kExact},
      {"just before 1970", -1, 999'999'999, Expect::kExact},
      {"2026 with a fraction", 1'798'000'000, 123'456'789, Expect::kExact},
      {"1601-01-01", -11'644'473'600, 0, Expect::kMin},
      {"1700-01-01", -8'520'336'000, 0, Expect::kMin},
      {"1850-01-01", -3'786'825'600, 0, Expect::kMin},
      {"1901-12-13 (ext4's first)", -2'147'483'648, 0, Expect::kExact},
      {"2262-04-12", 9'223'372'800, 0, Expect::kExact},
      {"2446-05-10 (ext4's last)", 15'032'385'535, 0, Expect::kExact},
      {"2500-01-01", 16'725'225'600, 0, Expect::kMax},
      {"9999-12-31", 253'402'257'600, 0, Expect::kMax},
      {"the first whole second held", FirstSecond(), 0, Expect::kExact},
      {"one second before it", FirstSecond() - 1, 0, Expect::kMin},
      {"the last whole second held", LastSecond(), 0, Expect::kExact},
      {"the last second's last nanosecond beyond the type", LastSecond(), 999'999'999, Expect::kMax},
      {"one second after it", LastSecond() + 1, 0, Expect::kMax},
      {"the largest second count", kMaxSeconds, 999'999'999, Expect::kMax},
      {"the largest second count and two more in nanoseconds", kMaxSeconds, 2'000'000'000, Expect::kMax},
      {"the smallest second count", kMinSeconds, 0, Expect::kMin},
  };
  // The case of the last second's last nanosecond needs the type to end inside that second.
  ASSERT_LT((FileTime::max() - std::chrono::floor<seconds>(FileTime::max())).count(), 999'999'999);
  for (const UnixCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FileTime time = FileTimeFromUnix(c.seconds, c.nanoseconds);
    switch (c.expect) {
      case Expect::kMin:
        EXPECT_EQ(time, FileTime::min());
        break;
      case Expect::kMax:
        EXPECT_EQ(time, FileTime::max());
        break;
      case Expect::kExact:
        EXPECT_EQ(std::chrono::floor<seconds>(time), OnFileClock(c.seconds));
        // The floor rounds towards the past, so the remainder is never negative, even before the
        // clock's epoch. Comparing its count with nanoseconds relies on the file clock ticking in
        // nanoseconds.
        EXPECT_EQ((time - std::chrono::floor<seconds>(time)).count(), c.nanoseconds);
        break;
    }
  }
}

TEST(FileTime, AgreesWithTheStandardLibrary) {
  // What std::filesystem reports for a time it can express is what the conversion gives.
  using std::chrono::nanoseconds;
  // The five nanoseconds would vanish if the conversion passed through a coarser unit such as
  // microseconds.
  const std::chrono::sys_time<nanoseconds> moment{seconds{1'700'000'000} + nanoseconds{5}};
  EXPECT_EQ(FileTimeFromUnix(1'700'000'000, 5), file_clock::from_sys(moment));
}

struct TicksCase {
  const char* name;
  std::uint64_t ticks;
  Expect expect;
  std::int64_t unixSeconds;  // kExact only
  // A multiple of 100, as one tick is 100 ns: 3 ticks give 300.
  std::int64_t nanoseconds;
};

TEST(FileTime, WindowsTicksCountFrom1601) {
  constexpr std::uint64_t kTicksPerSecond = 10'000'000;
  // The 11'644'473'600 seconds from 1601 to 1970, in ticks: 116'444'736'000'000'000, which fits 64
  // bits.
  constexpr std::uint64_t k1970 = 11'644'473'600 * kTicksPerSecond;
  // Read as a signed number, the count in the last row would be -1, just before 1601, and would
  // clamp to the wrong end.
  const TicksCase cases[] = {
      {"1601-01-01", 0, Expect::kMin, 0, 0},
      {"1970", k1970, Expect::kExact, 0, 0},
      {"1970 and 1.5 microseconds", k1970 + 15, Expect::kExact, 0, 1'500},
      {"2026", k1970 + 1'798'000'000 * kTicksPerSecond + 3, Expect::kExact, 1'798'000'000, 300},
      {"9999-12-31", k1970 + 253'402'257'600 * kTicksPerSecond, Expect::kMax, 0, 0},
      {"the last tick (30828)", std::numeric_limits<std::uint64_t>::max(), Expect::kMax, 0, 0},
  };
  for (const TicksCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FileTime time = FileTimeFromWindowsTicks(c.ticks);
    if (c.expect == Expect::kMin) {
      EXPECT_EQ(time, FileTime::min());
    } else if (c.expect == Expect::kMax) {
      EXPECT_EQ(time, FileTime::max());
    } else {
      // For 15 ticks after 1970 this expects what 0 seconds and 1'500 nanoseconds give.
      EXPECT_EQ(time, FileTimeFromUnix(c.unixSeconds, c.nanoseconds));
    }
  }
}

}  // namespace
}  // namespace kovarine::platform
