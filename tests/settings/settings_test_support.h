// Helpers shared by the settings tests: printing Settings, folder snapshots, a scoped working folder.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <system_error>

#include "settings/settings.h"
#include "tests/support/temp_dir.h"

namespace kovarine {

inline void PrintTo(const Settings& s, std::ostream* out) {
  *out << "{State=" << s.State << " Left=" << s.Left << " Top=" << s.Top << " Width=" << s.Width
       << " Height=" << s.Height << " PosMode=" << s.PosMode << " AxisMode=" << s.AxisMode
       << " AxisMins=" << s.AxisMins << " AxisOver=" << (s.AxisOver ? "True" : "False")
       << " ViewMode=" << s.ViewMode << " GrafType=" << s.GrafType << "}";
}

namespace test {

inline constexpr ScreenSize kScreen{1024, 768};

inline Settings Defaults(ScreenSize screen = kScreen) {
  Settings settings{};
  RegDatInit(settings, screen);
  return settings;
}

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

}  // namespace test
}  // namespace kovarine
