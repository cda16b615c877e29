// Setting and reading a file's modification time in whole seconds since 1970 with the system's
// own calls (utimensat, SetFileTime), which reach moments std::filesystem cannot express, and a
// folder on a file system that stores such moments unclamped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace kovarine::test {

// A modification time as the file system kept it, which may be clamped to the range it can store.
struct StoredTime {
  std::int64_t seconds = 0;  // since 1970-01-01 00:00 UTC
  std::int64_t nanoseconds = 0;
};

#ifdef _WIN32
inline constexpr std::int64_t kWindowsToUnixSeconds = 11'644'473'600;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

// False when the system refuses the moment (on Windows, anything before 1601). A FILETIME of 0
// (1601-01-01 00:00) means "leave the time as it is" to SetFileTime.
inline bool SetModificationTime(const std::filesystem::path& path, std::int64_t unixSeconds) {
  if (unixSeconds <= -kWindowsToUnixSeconds) return false;
  const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const auto ticks = static_cast<std::uint64_t>(unixSeconds + kWindowsToUnixSeconds) * kTicksPerSecond;
  FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  const bool done = SetFileTime(file, nullptr, nullptr, &time) != 0;
  CloseHandle(file);
  return done;
}

inline std::optional<StoredTime> ModificationTime(const std::filesystem::path& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
  return StoredTime{static_cast<std::int64_t>(ticks / kTicksPerSecond) - kWindowsToUnixSeconds,
                    static_cast<std::int64_t>(ticks % kTicksPerSecond) * 100};
}
#else
inline bool SetModificationTime(const std::filesystem::path& path, std::int64_t unixSeconds) {
  const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(unixSeconds), 0}};
  return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

inline std::optional<StoredTime> ModificationTime(const std::filesystem::path& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return StoredTime{status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}
#endif

// A memory file system where there is one (/dev/shm; under Wine its drive Z: maps the root):
// ext4 and NTFS clamp modification times to about 1901-2446 and 1601-30828, tmpfs keeps any.
// The system's temporary folder otherwise.
inline std::filesystem::path UnclampedTimesRoot() {
#ifdef _WIN32
  const std::filesystem::path shm = L"Z:\\dev\\shm";
#else
  const std::filesystem::path shm = "/dev/shm";
#endif
  std::error_code error;
  if (std::filesystem::is_directory(shm, error)) return shm;
  return std::filesystem::temp_directory_path();
}

}  // namespace kovarine::test
