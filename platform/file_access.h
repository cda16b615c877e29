// The file reads of the billing reader and the settings reader, behind an interface so that tests
// can fail any step (the probe, the allocation, the open, the read) or change a file between two
// of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/byte_buffer.h"

namespace kovarine::platform {

// What one look at a path finds.
enum class PathKind {
  kOrdinary,  // an ordinary file (IsOrdinaryFile), with its time and length
  kMissing,   // nothing there ("no such file", or "not a directory" on the way), or no ordinary file
  kRejected,  // the system refuses the path: too long, a folder without search permission, a loop
              // of symbolic links, ...
};

// Which file a path names: the device or volume and the file's number on it (the inode, or the
// file index with the volume's serial number on Windows). A file replaced under the same name
// has another; a file written in place keeps its own. Zeros where the system gives none.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct PathProbe {
  PathKind kind = PathKind::kMissing;
  std::filesystem::file_time_type lastWrite{};  // kOrdinary only
  std::uintmax_t size = 0;                      // kOrdinary only, in bytes
  FileIdentity identity{};                      // kOrdinary only
};

// A file opened for reading.
class OpenedFile {
 public:
  virtual ~OpenedFile() = default;
  // Reads up to `length` bytes into dest, from where the last read ended (the file's start at
  // first); fewer only when the file ends first. The number read, or nothing when a read fails.
  virtual std::optional<std::size_t> Read(char* dest, std::size_t length) = 0;
  // Moves where the next Read starts `count` bytes on (past the end too: reads then give 0
  // bytes); false when the system refuses. The default reads the bytes and drops them.
  virtual bool Skip(std::uint64_t count);
};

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
  // file cannot be opened or read, or memory cannot hold `length` bytes.
  virtual std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) = 0;

  // The kind, time, length and identity of what the path names, from one look. The default asks
  // the three calls above and gives no identity; it answers kRejected only when an ordinary
  // file's time or length cannot be taken.
  virtual PathProbe Probe(std::string_view path);
  // Uninitialised memory for `size` bytes; an empty buffer when memory cannot hold them (more
  // than the machine's memory, or the allocation fails). Never throws.
  virtual ByteBuffer Allocate(std::uintmax_t size);
  // Opens the file for reading without waiting for anything (a FIFO, a device) and checks that
  // what was opened is an ordinary file; nothing when it cannot be opened or is no ordinary file
  // once open. The default reads the file whole through FileSize and ReadBytes at the first Read.
  virtual std::unique_ptr<OpenedFile> OpenForReading(std::string_view path);
};

// The platform's file system.
FileAccess& RealFileAccess();

}  // namespace kovarine::platform
