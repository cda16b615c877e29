// An ordinary file on Windows: exists, is no folder, and has neither the hidden nor the system
// attribute (such files count as missing).
#include <windows.h>

#include "platform/file_system.h"

namespace kovarine::platform {

bool IsOrdinaryFile(std::string_view utf8Path) {
  if (utf8Path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(ToFsPath(utf8Path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  constexpr DWORD kNotOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return (attributes & kNotOrdinary) == 0;
}

}  // namespace kovarine::platform
