// Time stamps as the file system gives them, turned into the program's file time
// (std::filesystem::file_time_type). That type counts nanoseconds in 64 bits, which covers only
// about 1678 to 2262 around its epoch; a file may carry any moment the system can store (1601 to
// 30828 on Windows, any 64-bit second count on Linux), so the conversions saturate.
#pragma once

#include <cstdint>
#include <filesystem>

namespace kovarine::platform {

// The moment `seconds` + `nanoseconds` after 1970-01-01 00:00 UTC (nanoseconds 0 to 999999999,
// as a struct timespec holds them). A moment past the last the type can hold gives
// file_time_type::max(), one before its first gives file_time_type::min(); every other moment is
// exact, and equal to what std::filesystem reports for it.
std::filesystem::file_time_type FileTimeFromUnix(std::int64_t seconds, std::int64_t nanoseconds);

// The same for a Windows FILETIME: 100-nanosecond ticks since 1601-01-01 00:00 UTC.
std::filesystem::file_time_type FileTimeFromWindowsTicks(std::uint64_t ticks);

}  // namespace kovarine::platform
