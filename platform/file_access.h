// The file reads of the billing reader, behind an interface so that tests can make a file
// unreadable or shrink it between its length and its read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kovarine::platform {

class FileAccess {
 public:
  virtual ~FileAccess() = default;
  // Whether the UTF-8 path names an ordinary file (see IsOrdinaryFile).
  virtual bool IsOrdinaryFile(std::string_view path) = 0;
  // Last-modification time, or nothing when it cannot be taken.
  virtual std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view path) = 0;
  // Length in bytes, or nothing when it cannot be taken.
  virtual std::optional<std::uintmax_t> FileSize(std::string_view path) = 0;
  // Up to `length` bytes from the file's start (fewer when it has shrunk), or nothing when the
  // file cannot be opened or read.
  virtual std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) = 0;
};

// The platform's file system.
FileAccess& RealFileAccess();

}  // namespace kovarine::platform
