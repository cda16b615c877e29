// Probes, memory and reads with the Windows API. The open asks for no more than sharing reads,
// writes and deletes with the program that keeps the file, and checks that the handle is a file
// on disk (a named pipe or a device would make a read wait).
#include <windows.h>

#include <limits>
#include <system_error>

#include "platform/file_read.h"
#include "platform/file_system.h"
#include "platform/win32/file_identity_win32.h"
#include "platform/win32/file_time_win32.h"

namespace kovarine::platform {
namespace {

std::uintmax_t PhysicalMemory() {
  MEMORYSTATUSEX status{};
  // GlobalMemoryStatusEx fails unless dwLength is set first. On failure the largest value is
  // returned, which takes the memory limit out of AllocateBytes.
  status.dwLength = sizeof(status);
  if (!GlobalMemoryStatusEx(&status)) return std::numeric_limits<std::uintmax_t>::max();
  return status.ullTotalPhys;
}

class Win32File final : public OpenedFile {
 public:
  explicit Win32File(HANDLE handle) : handle_(handle) {}
  ~Win32File() override { CloseHandle(handle_); }
  Win32File(const Win32File&) = delete;
  Win32File& operator=(const Win32File&) = delete;

  // Fills dest until length bytes are read or the file ends, so a result below length means the
  // end was reached. A failing read gives nothing, though dest may already hold earlier chunks.
  std::optional<std::size_t> Read(char* dest, std::size_t length) override {
    std::size_t done = 0;
    while (done < length) {
      // ReadFile counts in a DWORD, so a request is split at 1 GiB: 2.5 GiB takes reads of 1, 1
      // and 0.5 GiB.
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(length - done, DWORD{1} << 30));
      DWORD count = 0;
      if (!ReadFile(handle_, dest + done, chunk, &count, nullptr)) return std::nullopt;
      if (count == 0) break;
      done += count;
    }
    return done;
  }

  bool Skip(std::uint64_t count) override {
    if (count > static_cast<std::uint64_t>(std::numeric_limits<LONGLONG>::max())) return false;
    LARGE_INTEGER distance;
    distance.QuadPart = static_cast<LONGLONG>(count);
    return SetFilePointerEx(handle_, distance, nullptr, FILE_CURRENT) != 0;
  }

 private:
  HANDLE handle_;
};

}  // namespace

PathProbe ProbePath(std::string_view utf8Path) {
  if (utf8Path.empty()) return {};
  const std::filesystem::path path = ToFsPath(utf8Path);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
    const DWORD error = GetLastError();
    // Only these two errors mean that nothing is there; others, such as a denied access, make the
    // path rejected.
    return PathProbe{error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathKind::kMissing
                                                                                    : PathKind::kRejected};
  }
  constexpr DWORD kNotOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  if ((data.dwFileAttributes & kNotOrdinary) != 0) return {};
  const std::uintmax_t size = (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  // The identity needs an open of its own, which can fail although the attributes were readable;
  // the probe then stays ordinary with a default FileIdentity.
  return PathProbe{PathKind::kOrdinary, FileTimeOf(data.ftLastWriteTime), size, Win32FileIdentity(path).value_or(FileIdentity{})};
}

ByteBuffer AllocateBytes(std::uintmax_t size) {
  if (size == 0 || size > PhysicalMemory() || size > std::numeric_limits<std::size_t>::max() / 2) return {};
  return ByteBuffer::FromHeap(static_cast<std::size_t>(size));
}

std::unique_ptr<OpenedFile> OpenFileForReading(std::string_view utf8Path) {
  if (utf8Path.empty()) return nullptr;
  const HANDLE handle = CreateFileW(ToFsPath(utf8Path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  BY_HANDLE_FILE_INFORMATION info{};
  // Checked on the open handle rather than the path, so the answer holds for the very file that
  // will be read. No Win32File owns the handle yet, hence the CloseHandle by hand.
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(handle);
    return nullptr;
  }
  return std::make_unique<Win32File>(handle);
}

}  // namespace kovarine::platform
