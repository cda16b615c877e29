// The real file system behind the reads' interface, for test files that change one or two of its
// answers and pass the rest through.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_access.h"

namespace kovarine::test {

class RealFiles : public platform::FileAccess {
 public:
  bool IsOrdinaryFile(std::string_view path) override { return platform::RealFileAccess().IsOrdinaryFile(path); }
  std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view path) override {
    return platform::RealFileAccess().LastWriteTime(path);
  }
  std::optional<std::uintmax_t> FileSize(std::string_view path) override {
    return platform::RealFileAccess().FileSize(path);
  }
  std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) override {
    return platform::RealFileAccess().ReadBytes(path, length);
  }
};

}  // namespace kovarine::test
