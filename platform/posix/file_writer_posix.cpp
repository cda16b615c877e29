// The file replacement's steps on POSIX: open with O_EXCL, write, fsync, close, rename, fsync of
// the folder, the links a path leads through, and flock. Every call is retried when a signal interrupts it.
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_writer.h"

namespace kovarine::platform {
namespace {

class PosixNewFile final : public NewFile {
 public:
  explicit PosixNewFile(int fd) : fd_(fd) {}
  ~PosixNewFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  PosixNewFile(const PosixNewFile&) = delete;
  PosixNewFile& operator=(const PosixNewFile&) = delete;

  bool Write(std::string_view bytes) override {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  bool Flush() override {
    if (fd_ < 0) return false;
    int result = 0;
    do {
      result = ::fsync(fd_);
    } while (result != 0 && errno == EINTR);
    return result == 0;
  }

  bool Close() override {
    if (fd_ < 0) return false;
    const int fd = fd_;
    fd_ = -1;
    // After an interrupted close the descriptor is gone on Linux: closing again could close
    // another thread's file, so EINTR counts as closed.
    return ::close(fd) == 0 || errno == EINTR;
  }

 private:
  int fd_;
};

class PosixLock final : public HeldLock {
 public:
  explicit PosixLock(int fd) : fd_(fd) {}
  ~PosixLock() override { ::close(fd_); }
  PosixLock(const PosixLock&) = delete;
  PosixLock& operator=(const PosixLock&) = delete;

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode) {
  int fd = -1;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

class PosixFileWriter final : public FileWriter {
 public:
  std::unique_ptr<NewFile> CreateNew(std::string_view path, std::string_view permissionsOf) override {
    const std::string name(path);
    if (name.empty()) return nullptr;
    const int fd = OpenRetrying(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    auto file = std::make_unique<PosixNewFile>(fd);
    struct stat model {};
    const std::string modelName(permissionsOf);
    if (!modelName.empty() && ::stat(modelName.c_str(), &model) == 0 && S_ISREG(model.st_mode)) {
      // fchmod is not subject to the umask; a read-only mode still lets this descriptor write.
      if (::fchmod(fd, model.st_mode & 07777) != 0) {
        file.reset();
        ::unlink(name.c_str());
        return nullptr;
      }
    }
    return file;
  }

  bool Replace(std::string_view from, std::string_view to) override {
    const std::string source(from);
    const std::string target(to);
    return std::rename(source.c_str(), target.c_str()) == 0;
  }

  bool FlushFolder(std::string_view folder) override {
    const std::string name = folder.empty() ? std::string(".") : std::string(folder);
    const int fd = OpenRetrying(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    int result = 0;
    do {
      result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    ::close(fd);
    return result == 0;
  }

  bool Remove(std::string_view path) override {
    const std::string name(path);
    if (::unlink(name.c_str()) == 0) return true;
    return errno == ENOENT;
  }

  std::unique_ptr<HeldLock> Lock(std::string_view path) override {
    const std::string name(path);
    if (name.empty()) return nullptr;
    const int fd = OpenRetrying(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return nullptr;
    int result = 0;
    do {
      result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<PosixLock>(fd);
  }

  std::optional<std::string> ReplacedFile(std::string_view path) override {
    constexpr int kMostLinks = 40;  // the kernel's own limit on a chain (ELOOP)
    std::string current(path);
    for (int link = 0; link <= kMostLinks; ++link) {
      struct stat status {};
      if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
      std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
      const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
      if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
      target.resize(static_cast<std::size_t>(length));
      if (target.empty()) return std::nullopt;
      if (target.front() != '/') {
        const std::size_t slash = current.rfind('/');
        if (slash != std::string::npos) target.insert(0, current, 0, slash + 1);
      }
      current = std::move(target);
    }
    return std::nullopt;
  }
};

}  // namespace

FileWriter& RealFileWriter() {
  static PosixFileWriter writer;
  return writer;
}

}  // namespace kovarine::platform
