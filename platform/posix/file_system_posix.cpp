// POSIX has no hidden or system attribute: an ordinary file is a regular file (or a link to one).
#include <system_error>

#include "platform/file_system.h"

namespace kovarine::platform {

bool IsOrdinaryFile(std::string_view utf8Path) {
  if (utf8Path.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(ToFsPath(utf8Path), error);
}

std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view utf8Path) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(ToFsPath(utf8Path), error);
  if (error) return std::nullopt;
  return time;
}

}  // namespace kovarine::platform
