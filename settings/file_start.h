// Reading the start of one of the small files the program keeps beside its settings, at a bound
// that no file, however large, can raise.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_access.h"

namespace kovarine {

struct FileStart {
  std::string bytes;
  bool whole = false;  // the bytes are the whole file; false when the limit cut it
};

// The first bytes of the file at path (UTF-8), no more than `limit`, in one read; nothing when
// the path is empty, or the file is missing, empty, a folder or cannot be read. What the file
// access throws passes through.
std::optional<FileStart> ReadFileStart(platform::FileAccess& files, std::string_view path, std::size_t limit);

}  // namespace kovarine
