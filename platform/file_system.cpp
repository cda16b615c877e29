#include "platform/file_system.h"

#include <system_error>

namespace kovarine::platform {
namespace {

namespace fs = std::filesystem;

// A drive element: one ASCII letter and the drive mark.
bool IsDriveElement(std::string_view element) {
  if (element.size() != 2 || !IsDriveMark(element[1])) return false;
  const char letter = element[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

// Makes sure the entry at path is a directory, creating it when nothing of that name exists.
bool EnsureDirectory(const std::string& path) {
  const fs::path native = ToFsPath(path);
  std::error_code error;
  const fs::file_status status = fs::status(native, error);
  if (status.type() == fs::file_type::not_found) {
    fs::create_directory(native, error);
    return !error;
  }
  return !error && status.type() == fs::file_type::directory;
}

}  // namespace

std::filesystem::path ToFsPath(std::string_view utf8Path) {
  const std::u8string u8(utf8Path.begin(), utf8Path.end());
  return std::filesystem::path(u8);
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

std::size_t NameStart(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsPathSeparator(path[i - 1]) || IsDriveMark(path[i - 1])) return i;
  }
  return 0;
}

std::string DirPart(std::string_view path) {
  const std::size_t start = NameStart(path);
  if (start == 0) return {};
  return std::string(path.substr(0, IsDriveMark(path[start - 1]) ? start : start - 1));
}

Status MakeDirPath(std::string_view directory) {
  try {
    std::string growing;
    if (!directory.empty() && IsPathSeparator(directory.front())) growing.push_back(kPathSeparator);
    std::size_t position = 0;
    while (position < directory.size()) {
      std::size_t end = position;
      while (end < directory.size() && !IsPathSeparator(directory[end])) ++end;
      const std::string_view element = directory.substr(position, end - position);
      position = end + 1;
      if (element.empty()) continue;
      growing.append(element);
      if (!IsDriveElement(element) && !EnsureDirectory(growing)) return kFailed;
      growing.push_back(kPathSeparator);
    }
    return kDone;
  } catch (...) {
    return kFailed;
  }
}

}  // namespace kovarine::platform
