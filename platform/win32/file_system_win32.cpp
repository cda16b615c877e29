// Windows paths: "\" and "/" both separate their elements, and "C:" names a drive. An ordinary
// file exists, is no folder, and has neither the hidden nor the system attribute (such files
// count as missing).
#include <windows.h>

#include "platform/file_system.h"
#include "platform/win32/file_time_win32.h"

namespace kovarine::platform {

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveMark(char c) { return c == ':'; }

bool IsOrdinaryFile(std::string_view utf8Path) {
  if (utf8Path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(ToFsPath(utf8Path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  constexpr DWORD kNotOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return (attributes & kNotOrdinary) == 0;
}

// From the file's FILETIME rather than the runtime's std::filesystem, which takes the C library's
// stat in whole seconds (a file written twice within a second would keep its time stamp), refuses
// times after 2262 and overflows before 1882.
std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view utf8Path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (utf8Path.empty() || !GetFileAttributesExW(ToFsPath(utf8Path).c_str(), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  return FileTimeOf(data.ftLastWriteTime);
}

}  // namespace kovarine::platform
