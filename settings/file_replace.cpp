#include "settings/file_replace.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "platform/file_system.h"

namespace kovarine {
namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryNameTries = 100;

// A name beside target that no entry holds yet: "<name>.new", then "<name>.new1", ...
std::optional<fs::path> FreeTemporaryPath(const fs::path& target) {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    fs::path candidate = target;
    candidate += ".new";
    if (attempt > 0) candidate += std::to_string(attempt);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(candidate, error);
    if (status.type() == fs::file_type::not_found) return candidate;
  }
  return std::nullopt;
}

bool WriteNewFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  out.close();
  return !out.fail();
}

}  // namespace

Status ReplaceFileBytes(std::string_view path, std::string_view bytes) {
  try {
    if (path.empty()) return kFailed;
    const fs::path target = platform::ToFsPath(path);
    const std::optional<fs::path> temporary = FreeTemporaryPath(target);
    if (!temporary) return kFailed;
    std::error_code error;
    if (!WriteNewFile(*temporary, bytes)) {
      fs::remove(*temporary, error);
      return kFailed;
    }
    fs::rename(*temporary, target, error);
    if (error) {
      std::error_code ignored;
      fs::remove(*temporary, ignored);
      return kFailed;
    }
    return kDone;
  } catch (...) {
    return kFailed;
  }
}

}  // namespace kovarine
