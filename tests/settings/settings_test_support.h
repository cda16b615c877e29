// Helpers shared by the settings tests: printing Settings, a count of the reads made and writing
// into the middle of a file (folder snapshots and a scoped working folder: tests/support/folders.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/file_access.h"
#include "platform/file_system.h"
#include "settings/settings.h"
#include "tests/support/design_window.h"
#include "tests/support/folders.h"
#include "tests/support/real_files.h"
#include "tests/support/temp_dir.h"

namespace kovarine {

inline void PrintTo(const Settings& s, std::ostream* out) {
  *out << "{State=" << s.State << " Left=" << s.Left << " Top=" << s.Top << " Width=" << s.Width
       << " Height=" << s.Height << " PosMode=" << s.PosMode << " AxisMode=" << s.AxisMode
       << " AxisMins=" << s.AxisMins << " AxisOver=" << (s.AxisOver ? "True" : "False")
       << " ViewMode=" << s.ViewMode << " GrafType=" << s.GrafType << "}";
}

namespace test {

inline constexpr ScreenSize kScreen{1024, 768, kDesignWindow};

inline Settings Defaults(ScreenSize screen = kScreen) {
  Settings settings{};
  RegDatInit(settings, screen);
  return settings;
}

// The real files, with a count of what reads ask for and deliver, whichever call they use.
class CountingFiles final : public test::RealFiles {
 public:
  std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) override {
    ++reads;
    asked += length;
    auto bytes = RealFiles::ReadBytes(path, length);
    if (bytes) delivered += bytes->size();
    return bytes;
  }
  std::unique_ptr<platform::OpenedFile> OpenForReading(std::string_view path) override {
    auto file = platform::RealFileAccess().OpenForReading(path);
    if (!file) return nullptr;
    return std::make_unique<Counted>(*this, std::move(file));
  }

  int reads = 0;
  std::uintmax_t asked = 0;
  std::uintmax_t delivered = 0;

 private:
  class Counted final : public platform::OpenedFile {
   public:
    Counted(CountingFiles& owner, std::unique_ptr<platform::OpenedFile> file) : owner_(owner), file_(std::move(file)) {}
    std::optional<std::size_t> Read(char* dest, std::size_t length) override {
      ++owner_.reads;
      owner_.asked += length;
      const auto count = file_->Read(dest, length);
      if (count) owner_.delivered += *count;
      return count;
    }

   private:
    CountingFiles& owner_;
    std::unique_ptr<platform::OpenedFile> file_;
  };
};

// Writes bytes at an offset of an existing file, leaving the rest as it is.
inline void WriteAt(const std::string& path, std::uintmax_t offset, std::string_view bytes) {
  std::fstream file(platform::ToFsPath(path), std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(file.good());
}

}  // namespace test
}  // namespace kovarine
