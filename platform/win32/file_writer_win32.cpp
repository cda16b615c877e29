// The file replacement's steps on Windows: CreateFileW with CREATE_NEW, WriteFile,
// FlushFileBuffers, CloseHandle, and MoveFileExW writing through, which leaves no folder to flush;
// a linked file is replaced where GetFinalPathNameByHandleW says it is.
#include <windows.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/file_writer.h"
#include "platform/win32/file_identity_win32.h"

namespace kovarine::platform {
namespace {

class Win32NewFile final : public NewFile {
 public:
  explicit Win32NewFile(HANDLE handle) : handle_(handle) {}
  ~Win32NewFile() override {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  Win32NewFile(const Win32NewFile&) = delete;
  Win32NewFile& operator=(const Win32NewFile&) = delete;

  bool Write(std::string_view bytes) override {
    if (handle_ == INVALID_HANDLE_VALUE) return false;
    constexpr std::size_t kLargestWrite = std::numeric_limits<DWORD>::max() / 2;
    while (!bytes.empty()) {
      const auto chunk = static_cast<DWORD>(bytes.size() < kLargestWrite ? bytes.size() : kLargestWrite);
      DWORD written = 0;
      if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
      bytes.remove_prefix(written);
    }
    return true;
  }

  bool Flush() override { return handle_ != INVALID_HANDLE_VALUE && FlushFileBuffers(handle_) != FALSE; }

  bool Close() override {
    if (handle_ == INVALID_HANDLE_VALUE) return false;
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != FALSE;
  }

 private:
  HANDLE handle_;
};

class Win32FileWriter final : public FileWriter {
 public:
  std::unique_ptr<NewFile> CreateNew(std::string_view path, std::string_view /*permissionsOf*/) override {
    if (path.empty()) return nullptr;
    const HANDLE handle = CreateFileW(ToFsPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32NewFile>(handle);
  }

  bool Replace(std::string_view from, std::string_view to) override {
    return MoveFileExW(ToFsPath(from).c_str(), ToFsPath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
  }

  bool FlushFolder(std::string_view /*folder*/) override { return true; }

  std::optional<std::string> ReplacedFile(std::string_view path) override {
    const std::optional<std::filesystem::path> target = Win32FinalPath(ToFsPath(path));
    if (!target) return std::string(path);
    return PathToUtf8(*target);
  }

  bool Remove(std::string_view path) override {
    const std::wstring name = ToFsPath(path).wstring();
    if (DeleteFileW(name.c_str())) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }
};

}  // namespace

FileWriter& RealFileWriter() {
  static Win32FileWriter writer;
  return writer;
}

}  // namespace kovarine::platform
