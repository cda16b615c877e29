// POSIX paths: "/" alone separates their elements, and there are no drives; no hidden or system
// attribute either: an ordinary file is a regular file (or a link to one).
#include <sys/stat.h>

#include <string>
#include <system_error>

#include "platform/file_system.h"
#include "platform/posix/stat_facts.h"

namespace kovarine::platform {

bool IsPathSeparator(char c) { return c == '/'; }

bool IsDriveMark(char c) {
  (void)c;
  return false;
}

bool IsOrdinaryFile(std::string_view utf8Path) {
  if (utf8Path.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(ToFsPath(utf8Path), error);
}

// From stat rather than std::filesystem, which refuses times after 2262 and overflows before 1882.
std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view utf8Path) {
  struct stat status{};
  if (utf8Path.empty() || stat(std::string(utf8Path).c_str(), &status) != 0) return std::nullopt;
  return StatLastWrite(status);
}

}  // namespace kovarine::platform
