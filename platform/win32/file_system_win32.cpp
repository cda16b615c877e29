// An ordinary file on Windows: exists, is no folder, and has neither the hidden nor the system
// attribute (such files count as missing).
#include <windows.h>

#include <chrono>
#include <ratio>
#include <system_error>

#include "platform/file_system.h"

namespace kovarine::platform {

bool IsOrdinaryFile(std::string_view utf8Path) {
  if (utf8Path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(ToFsPath(utf8Path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  constexpr DWORD kNotOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return (attributes & kNotOrdinary) == 0;
}

// The runtime's std::filesystem takes the time from the C library's stat, in whole seconds: a
// file written twice within a second would keep its time stamp. The ticks within the second come
// from the file's FILETIME (100 ns since 1601, whose seconds start where Unix seconds start).
std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view utf8Path) {
  const std::filesystem::path path = ToFsPath(utf8Path);
  std::error_code error;
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  if (time.time_since_epoch() % std::chrono::seconds(1) != std::filesystem::file_time_type::duration::zero()) {
    return time;  // the runtime already keeps the fraction
  }
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return time;
  const ULONGLONG ticks = (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                          data.ftLastWriteTime.dwLowDateTime;
  using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
  const Ticks fraction(static_cast<long long>(ticks % 10'000'000));
  return time + std::chrono::duration_cast<std::filesystem::file_time_type::duration>(fraction);
}

}  // namespace kovarine::platform
