#include "platform/win32/file_identity_win32.h"

#include <windows.h>

#include <cstdint>

namespace kovarine::platform {

HANDLE OpenForMetadata(const std::filesystem::path& path) {
  // Access 0 asks for neither read nor write rights, and CreateFileW opens a folder only with
  // FILE_FLAG_BACKUP_SEMANTICS.
  return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::optional<FileIdentity> Win32FileIdentity(const std::filesystem::path& path) {
  const HANDLE handle = OpenForMetadata(path);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(handle, &info) != 0;
  // Closed before the result is tested, so both outcomes release the handle.
  CloseHandle(handle);
  if (!known) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber,
                      (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::optional<std::filesystem::path> Win32FinalPath(const std::filesystem::path& path) {
  const HANDLE handle = OpenForMetadata(path);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::wstring name(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
  if (length >= name.size()) {
    name.resize(length + 1);
    length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
  }
  CloseHandle(handle);
  if (length == 0 || length >= name.size()) return std::nullopt;
  name.resize(length);
  if (name.starts_with(L"\\\\?\\UNC\\")) {
    name = L"\\\\" + name.substr(8);
  } else if (name.starts_with(L"\\\\?\\")) {
    name = name.substr(4);
  }
  return std::filesystem::path(name);
}

}  // namespace kovarine::platform
