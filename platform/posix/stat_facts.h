// What a POSIX stat result tells the program: the file time and the file's identity, for the
// readers of time stamps and the file watch.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>

#include "platform/file_access.h"
#include "platform/file_time.h"

namespace kovarine::platform {

// The last write, to the nanosecond (FileTimeFromUnix: saturated where file_time_type ends).
inline std::filesystem::file_time_type StatLastWrite(const struct stat& status) {
  return FileTimeFromUnix(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

// The device and inode.
inline FileIdentity StatIdentity(const struct stat& status) {
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace kovarine::platform
