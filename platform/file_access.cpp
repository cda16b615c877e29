#include "platform/file_access.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <system_error>

#include "platform/file_read.h"
#include "platform/file_system.h"

namespace kovarine::platform {
namespace {

// A file read whole by ReadBytes at the first Read (as long as FileSize says it is then); what
// later reads and skips take from.
class WholeFileRead final : public OpenedFile {
 public:
  WholeFileRead(FileAccess& files, std::string path) : files_(files), path_(std::move(path)) {}

  std::optional<std::size_t> Read(char* dest, std::size_t length) override {
    if (!bytes_) {
      // The whole file, as long as it is now; the bytes skipped before are in it.
      const auto size = files_.FileSize(path_);
      if (size) bytes_ = files_.ReadBytes(path_, *size);
      if (!bytes_) return std::nullopt;
      offset_ = std::min(offset_, bytes_->size());
    }
    const std::size_t count = std::min(length, bytes_->size() - offset_);
    if (count > 0) std::memcpy(dest, bytes_->data() + offset_, count);
    offset_ += count;
    return count;
  }

  bool Skip(std::uint64_t count) override {
    // Before the first read the file's length is not known yet: Read clamps the offset then.
    const std::uint64_t limit = bytes_ ? bytes_->size() : std::numeric_limits<std::size_t>::max() / 2;
    offset_ = static_cast<std::size_t>(std::min<std::uint64_t>(offset_ + std::min<std::uint64_t>(count, limit), limit));
    return true;
  }

 private:
  FileAccess& files_;
  std::string path_;
  std::optional<std::string> bytes_;
  std::size_t offset_ = 0;
};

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
    const ByteBuffer buffer = AllocateBytes(length);
    // An empty buffer means failure only when bytes were asked for.
    if (length > 0 && buffer.empty()) return std::nullopt;
    const auto file = OpenFileForReading(path);
    if (!file) return std::nullopt;
    const auto count = file->Read(buffer.data(), static_cast<std::size_t>(length));
    if (!count) return std::nullopt;
    // Copying into the string allocates again, so running out of memory here is reported as a
    // failed read.
    try {
      return std::string(buffer.data(), *count);
    } catch (const std::bad_alloc&) {
      return std::nullopt;
    }
  }

  PathProbe Probe(std::string_view path) override { return ProbePath(path); }
  std::unique_ptr<OpenedFile> OpenForReading(std::string_view path) override { return OpenFileForReading(path); }
};

}  // namespace

bool OpenedFile::Skip(std::uint64_t count) {
  char dropped[4096];
  while (count > 0) {
    const auto read = Read(dropped, static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof dropped)));
    if (!read) return false;
    if (*read == 0) return true;
    count -= *read;
  }
  return true;
}

PathProbe FileAccess::Probe(std::string_view path) {
  if (!IsOrdinaryFile(path)) return {};
  const auto time = LastWriteTime(path);
  const auto size = FileSize(path);
  // An ordinary file whose time or size can't be had is rejected, so kOrdinary comes with both
  // values.
  if (!time || !size) return PathProbe{PathKind::kRejected};
  return PathProbe{PathKind::kOrdinary, *time, *size};
}

ByteBuffer FileAccess::Allocate(std::uintmax_t size) { return AllocateBytes(size); }

std::unique_ptr<OpenedFile> FileAccess::OpenForReading(std::string_view path) {
  // The reader keeps a reference to this object, which must outlive it. Nothing is opened yet: a
  // missing file shows at the first Read, not as null.
  return std::make_unique<WholeFileRead>(*this, std::string(path));
}

FileAccess& RealFileAccess() {
  static RealFiles files;
  return files;
}

}  // namespace kovarine::platform
