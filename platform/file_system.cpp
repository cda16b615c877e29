/*
 * Converts paths to and from UTF-8 through std::u8string, since std::filesystem reads plain char
 * in the platform's own narrow encoding.
 */
#include "platform/file_system.h"

#include <string>

namespace kovarine::platform {

std::filesystem::path ToFsPath(std::string_view utf8Path) {
  const std::u8string u8(utf8Path.begin(), utf8Path.end());
  return std::filesystem::path(u8);
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

}  // namespace kovarine::platform
