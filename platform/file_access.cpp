#include "platform/file_access.h"

#include <fstream>
#include <system_error>

#include "platform/file_system.h"

namespace kovarine::platform {
namespace {

class RealFiles final : public FileAccess {
 public:
  bool IsOrdinaryFile(std::string_view path) override { return platform::IsOrdinaryFile(path); }

  std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view path) override {
    return platform::LastWriteTime(path);
  }

  std::optional<std::uintmax_t> FileSize(std::string_view path) override {
    std::error_code error;
    const auto size = std::filesystem::file_size(ToFsPath(path), error);
    if (error) return std::nullopt;
    return size;
  }

  std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) override {
    std::ifstream in(ToFsPath(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
  }
};

}  // namespace

FileAccess& RealFileAccess() {
  static RealFiles files;
  return files;
}

}  // namespace kovarine::platform
