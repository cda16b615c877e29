// The file replacement's steps on Windows: CreateFileW with CREATE_NEW, WriteFile,
// FlushFileBuffers, CloseHandle, and MoveFileExW writing through, which leaves no folder to flush;
// a symbolic link's target is read from its reparse data, link by link.
#include <windows.h>
#include <winioctl.h>

#include <cstddef>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/file_writer.h"
#include "platform/win32/file_identity_win32.h"

namespace kovarine::platform {
namespace {

// Owns the handle until Close; from then on handle_ is INVALID_HANDLE_VALUE and Write, Flush and
// Close return false. The destructor closes a handle that is still open but does not delete the
// file.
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
    // WriteFile takes its length as a DWORD, so longer texts go out in several chunks.
    constexpr std::size_t kLargestWrite = std::numeric_limits<DWORD>::max() / 2;
    while (!bytes.empty()) {
      const auto chunk = static_cast<DWORD>(bytes.size() < kLargestWrite ? bytes.size() : kLargestWrite);
      DWORD written = 0;
      // A success that wrote nothing counts as a failure, since the loop would otherwise never
      // end. A partial write continues with the bytes that are left.
      if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
      bytes.remove_prefix(written);
    }
    return true;
  }

  bool Flush() override { return handle_ != INVALID_HANDLE_VALUE && FlushFileBuffers(handle_) != FALSE; }

  bool Close() override {
    if (handle_ == INVALID_HANDLE_VALUE) return false;
    const HANDLE handle = handle_;
    // Forgotten before the call, so that the destructor does not close the handle again even when
    // CloseHandle fails.
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != FALSE;
  }

 private:
  HANDLE handle_;
};

// The reparse data of a symbolic link (REPARSE_DATA_BUFFER's symbolic-link member, which the
// user-mode headers do not declare).
struct SymbolicLinkReparse {
  ULONG tag;
  USHORT dataLength;
  USHORT reserved;
  USHORT substituteOffset;
  USHORT substituteLength;
  USHORT printOffset;
  USHORT printLength;
  ULONG flags;  // 1: the target is relative to the link's folder
  WCHAR names[1];
};

// What the symbolic link at path holds (FSCTL_GET_REPARSE_POINT), relative or absolute, the
// "\\??\\" of an absolute one taken off; nothing for another kind of reparse point.
std::optional<std::filesystem::path> SymbolicLinkTarget(const std::filesystem::path& link) {
  const HANDLE handle = CreateFileW(link.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  alignas(SymbolicLinkReparse) char buffer[MAXIMUM_REPARSE_DATA_BUFFER_SIZE];
  DWORD length = 0;
  const bool read = DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer, sizeof(buffer), &length,
                                    nullptr) != FALSE;
  CloseHandle(handle);
  const auto* reparse = reinterpret_cast<const SymbolicLinkReparse*>(buffer);
  if (!read || length < sizeof(SymbolicLinkReparse) || reparse->tag != IO_REPARSE_TAG_SYMLINK) return std::nullopt;
  const std::size_t end = offsetof(SymbolicLinkReparse, names) + reparse->substituteOffset + reparse->substituteLength;
  if (end > length || reparse->substituteLength == 0) return std::nullopt;
  std::wstring target(reparse->names + reparse->substituteOffset / sizeof(WCHAR),
                      reparse->substituteLength / sizeof(WCHAR));
  if (target.starts_with(L"\\??\\")) target.erase(0, 4);
  return std::filesystem::path(target);
}

class Win32Lock final : public HeldLock {
 public:
  explicit Win32Lock(HANDLE handle) : handle_(handle) {}
  ~Win32Lock() override {
    OVERLAPPED whole{};
    UnlockFileEx(handle_, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(handle_);
  }
  Win32Lock(const Win32Lock&) = delete;
  Win32Lock& operator=(const Win32Lock&) = delete;

 private:
  HANDLE handle_;
};

class Win32FileWriter final : public FileWriter {
 public:
  std::unique_ptr<NewFile> CreateNew(std::string_view path, std::string_view /*permissionsOf*/) override {
    if (path.empty()) return nullptr;
    // CREATE_NEW fails when the name exists, so no existing file is overwritten. Share mode 0
    // keeps other programs from opening the file until it is closed.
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

  std::unique_ptr<HeldLock> Lock(std::string_view path) override {
    if (path.empty()) return nullptr;
    const HANDLE handle = CreateFileW(ToFsPath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    OVERLAPPED whole{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
      CloseHandle(handle);
      return nullptr;
    }
    return std::make_unique<Win32Lock>(handle);
  }

  std::optional<std::string> ReplacedFile(std::string_view path) override {
    constexpr int kMostLinks = 40;
    std::filesystem::path current = ToFsPath(path);
    for (int link = 0; link <= kMostLinks; ++link) {
      const DWORD attributes = GetFileAttributesW(current.c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES) return PathToUtf8(current);
      const std::optional<std::filesystem::path> next =
          (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? SymbolicLinkTarget(current) : std::nullopt;
      if (!next) {
        // An existing file that is no Windows link, or another kind of reparse point: where the
        // system says it opens (the file itself; under Wine, where a POSIX link leads, which
        // Wine shows as an ordinary file), or the path itself.
        const std::optional<std::filesystem::path> final = Win32FinalPath(current);
        return PathToUtf8(final ? *final : current);
      }
      current = next->is_absolute() ? *next : (current.parent_path() / *next).lexically_normal();
    }
    return std::nullopt;
  }

  bool Remove(std::string_view path) override {
    // Held in a local, so that no temporary is freed between DeleteFileW and GetLastError. A file
    // that is already missing counts as removed.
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
