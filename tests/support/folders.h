// Folder helpers of the file tests: a snapshot of everything below a folder, and a scoped
// working folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "tests/support/temp_dir.h"

namespace kovarine::test {

// Every entry below a folder: relative path -> file bytes, or "<dir>" for a folder.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).generic_string();
    entries[name] = entry.is_directory() ? "<dir>" : ReadAll(entry.path());
  }
  return entries;
}

// Makes a folder the working folder for the lifetime of the object.
class ScopedCurrentPath {
 public:
  explicit ScopedCurrentPath(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~ScopedCurrentPath() {
    std::error_code error;
    std::filesystem::current_path(previous_, error);
  }
  ScopedCurrentPath(const ScopedCurrentPath&) = delete;
  ScopedCurrentPath& operator=(const ScopedCurrentPath&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace kovarine::test
