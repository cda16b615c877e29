#include "platform/file_time.h"

#include <chrono>
#include <limits>

namespace kovarine::platform {
namespace {

using FileTime = std::filesystem::file_time_type;
using Rep = FileTime::duration::rep;

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kNanosecondsPerTick = 100;
// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kWindowsToUnixSeconds = 11'644'473'600;

// 1970-01-01 in whole seconds of the file clock, whose own epoch lies elsewhere (2174 in
// libstdc++, which is what lets it cover ext4's 1901 to 2446).
std::int64_t UnixEpochSeconds() {
  using namespace std::chrono;
  return file_clock::from_sys(sys_seconds{seconds{0}}).time_since_epoch().count();
}

}  // namespace

FileTime FileTimeFromUnix(std::int64_t seconds, std::int64_t nanoseconds) {
  static_assert(std::ratio_equal_v<FileTime::period, std::nano>, "the file clock counts nanoseconds");
  static_assert(std::numeric_limits<Rep>::digits >= 63, "the file clock counts in 64 bits");
  const auto bound = [](std::int64_t sign) { return sign < 0 ? FileTime::min() : FileTime::max(); };
  const std::int64_t given = seconds;
  // Whole seconds and a fraction in 0 .. 1 s, whatever fraction was given.
  if (__builtin_add_overflow(seconds, nanoseconds / kNanosecondsPerSecond, &seconds)) return bound(given);
  nanoseconds %= kNanosecondsPerSecond;
  if (nanoseconds < 0) {
    nanoseconds += kNanosecondsPerSecond;
    if (__builtin_sub_overflow(seconds, 1, &seconds)) return bound(-1);
  }
  // To the file clock in seconds first: its epoch may bring a moment back into range.
  std::int64_t fileSeconds = 0;
  if (__builtin_add_overflow(seconds, UnixEpochSeconds(), &fileSeconds)) return bound(given);
  Rep count = 0;
  if (__builtin_mul_overflow(static_cast<Rep>(fileSeconds), Rep{kNanosecondsPerSecond}, &count) ||
      __builtin_add_overflow(count, static_cast<Rep>(nanoseconds), &count)) {
    return bound(fileSeconds);
  }
  return FileTime(FileTime::duration(count));
}

FileTime FileTimeFromWindowsTicks(std::uint64_t ticks) {
  // At most 1.8e12 seconds: no overflow before the conversion above.
  const auto seconds = static_cast<std::int64_t>(ticks / kTicksPerSecond) - kWindowsToUnixSeconds;
  const auto fraction = static_cast<std::int64_t>(ticks % kTicksPerSecond) * kNanosecondsPerTick;
  return FileTimeFromUnix(seconds, fraction);
}

}  // namespace kovarine::platform
