#include "settings/file_start.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace kovarine {

std::optional<FileStart> ReadFileStart(platform::FileAccess& files, std::string_view path, std::size_t limit) {
  if (path.empty()) return std::nullopt;
  const std::optional<std::uintmax_t> length = files.FileSize(path);
  if (!length || *length == 0) return std::nullopt;
  const auto file = files.OpenForReading(path);
  if (!file) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(*length, limit)), '\0');
  const std::optional<std::size_t> count = file->Read(bytes.data(), bytes.size());
  if (!count) return std::nullopt;
  // A file that shrank since its length was taken has been read whole too.
  const bool whole = *length <= limit || *count < bytes.size();
  bytes.resize(*count);
  return FileStart{std::move(bytes), whole};
}

}  // namespace kovarine
