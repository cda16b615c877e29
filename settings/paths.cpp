#include "settings/paths.h"

#include <filesystem>
#include <system_error>

#include "platform/file_system.h"

namespace kovarine {
namespace {

namespace fs = std::filesystem;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveElement(std::string_view element) {
  if (element.size() != 2 || element[1] != ':') return false;
  const char letter = element[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

// Makes sure the entry at path is a directory, creating it when nothing of that name exists.
bool EnsureDirectory(const std::string& path) {
  const fs::path native = platform::ToFsPath(path);
  std::error_code error;
  const fs::file_status status = fs::status(native, error);
  if (status.type() == fs::file_type::not_found) {
    fs::create_directory(native, error);
    return !error;
  }
  return !error && status.type() == fs::file_type::directory;
}

}  // namespace

std::string DirPart(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    const char c = path[i - 1];
    if (IsSeparator(c)) return std::string(path.substr(0, i - 1));
    if (c == ':') return std::string(path.substr(0, i));
  }
  return {};
}

Status MakeDirPath(std::string_view directory) {
  try {
    std::string growing;
    if (!directory.empty() && IsSeparator(directory.front())) growing.push_back(platform::kPathSeparator);
    std::size_t position = 0;
    while (position < directory.size()) {
      std::size_t end = position;
      while (end < directory.size() && !IsSeparator(directory[end])) ++end;
      const std::string_view element = directory.substr(position, end - position);
      position = end + 1;
      if (element.empty()) continue;
      growing.append(element);
      if (!IsDriveElement(element) && !EnsureDirectory(growing)) return kFailed;
      growing.push_back(platform::kPathSeparator);
    }
    return kDone;
  } catch (...) {
    return kFailed;
  }
}

}  // namespace kovarine
