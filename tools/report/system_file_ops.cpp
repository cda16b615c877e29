// FileOps on POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "tools/report/replace_file.h"

namespace kovarine::report {
namespace {

// Failing calls store their code in error_, because a later system call may change errno before
// the caller asks for LastError. Success does not clear it, so the text has a meaning only after a
// failure.
class SystemOps final : public FileOps {
 public:
  bool WritesInPlace(const std::string& path) override {
    struct stat info {};
    // lstat does not follow links, so a symbolic link counts as written in place, like a device or
    // a pipe. A path that cannot be examined, such as a new file, gives false.
    return lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
  }

  std::optional<int> CreateBeside(const std::string& target, std::string& created) override {
    const std::size_t slash = target.rfind('/');
    // The folder keeps its slash: "out/a.csv" splits into "out/" and "a.csv", and a candidate
    // looks like "out/.a.csv.0012ab3f". A rename cannot cross file systems, hence the target's own
    // folder.
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::random_device seed;
    std::mt19937 random(seed());
    // A hidden name of the target's own, so that it never collides with another program's.
    for (int attempt = 0; attempt < 100; ++attempt) {
      char suffix[16];
      std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
      const std::string candidate = folder + "." + name + suffix;
      // O_EXCL refuses a name that exists, so no other file is opened by mistake.
      const int handle = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (handle >= 0) {
        created = candidate;
        return handle;
      }
      // Only a taken name is worth another try; a missing folder would fail the same way again.
      if (errno != EEXIST) break;
    }
    Failed();
    return std::nullopt;
  }

  std::optional<int> OpenExisting(const std::string& path) override {
    const int handle = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (handle < 0) {
      Failed();
      return std::nullopt;
    }
    return handle;
  }

  bool WriteAll(int handle, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = write(handle, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      // A result of zero sets no errno, so ENOSPC stands for it. A short write is no failure: the
      // loop goes on with the rest.
      if (written <= 0) return Failed(written == 0 ? ENOSPC : errno);
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  bool Sync(int handle) override { return fsync(handle) == 0 || Failed(); }
  bool Close(int handle) override { return close(handle) == 0 || Failed(); }
  bool Rename(const std::string& from, const std::string& to) override {
    return rename(from.c_str(), to.c_str()) == 0 || Failed();
  }
  // The result is dropped and error_ left alone, so that LastError still tells of the earlier
  // failure.
  void Remove(const std::string& path) override { (void)unlink(path.c_str()); }
  std::string LastError() override { return std::strerror(error_); }

 private:
  // Keeps errno for LastError; false for the caller to return.
  bool Failed(int error = errno) {
    error_ = error;
    return false;
  }

  int error_ = 0;
};

}  // namespace

FileOps& SystemFileOps() {
  static SystemOps ops;
  return ops;
}

}  // namespace kovarine::report
