// A Windows FILETIME as the program's file time, for the readers of time stamps.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>

#include "platform/file_time.h"

namespace kovarine::platform {

// The file time of a FILETIME (FileTimeFromWindowsTicks of its two halves).
inline std::filesystem::file_time_type FileTimeOf(const FILETIME& time) {
  return FileTimeFromWindowsTicks((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

}  // namespace kovarine::platform
