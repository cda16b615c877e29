#include "platform/qt/qt_file_watch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/file_access.h"
#include "platform/posix/stat_facts.h"

namespace kovarine::platform {
namespace {

// What a watched folder's notices are for.
enum class Role {
  kFiles,  // the billing folder, or the folder a link leads to: any change of a file in it is news
  kGuard,  // the folder above the billing folder: news only when the watch had to be renewed
};

// The changes of the files in a folder (a write in place included, which a folder watch of
// QFileSystemWatcher does not report), and of the folder itself.
constexpr std::uint32_t kFilesMask = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                     IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// Entries that come and go in the folder above, and the folder itself.
constexpr std::uint32_t kGuardMask =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// The folder and file names are the system's bytes, never decoded: a name that is no UTF-8 is
// watched as it is.
std::optional<FileIdentity> FolderIdentity(const std::string& path) {
  struct stat status{};
  if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return StatIdentity(status);
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The nearest folder on the way to `folder` that exists, `folder` itself when it does; empty when
// none does.
std::string NearestExistingFolder(std::string folder) {
  while (!folder.empty() && !FolderIdentity(folder)) {
    const std::string parent = ParentOf(folder);
    if (parent == folder) return {};
    folder = parent;
  }
  return folder;
}

// The folder of the file a path leads to through symbolic links, or nothing (no link's target
// stands there yet).
std::string TargetFolder(const std::string& file) {
  char* resolved = ::realpath(file.c_str(), nullptr);
  if (resolved == nullptr) return {};
  std::string target(resolved);
  std::free(resolved);
  return ParentOf(target);
}

// One inotify instance per watch, whatever the number of files in the folder: a watch of the
// billing folder (all its files, the continuation files appended in place too), of the folder
// above it and, when the path is a symbolic link into another folder, of that folder.
class InotifyWatchHandle final : public WatchHandle {
 public:
  InotifyWatchHandle(int fd, std::string file, std::string folder, std::function<void()> changed)
      : fd_(fd), notifier_(fd, QSocketNotifier::Read), file_(std::move(file)), folder_(std::move(folder)),
        changed_(std::move(changed)) {
    Renew();
    QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_, [this] { Drain(); });
  }
  ~InotifyWatchHandle() override {
    notifier_.setEnabled(false);
    ::close(fd_);
  }
  InotifyWatchHandle(const InotifyWatchHandle&) = delete;
  InotifyWatchHandle& operator=(const InotifyWatchHandle&) = delete;

  bool watchesFolder() const {
    const auto it = byPath_.find(folder_);
    return it != byPath_.end() && it->second.role == Role::kFiles && it->second.descriptor >= 0;
  }

 private:
  struct Watched {
    Role role;
    std::optional<FileIdentity> identity;
    int descriptor = -1;
  };

  // Reads every pending event; a change of the files, or a renewal, is one callback.
  void Drain() {
    bool news = false;
    alignas(inotify_event) std::array<char, 16 * 1024> buffer{};
    for (;;) {
      const ssize_t length = ::read(fd_, buffer.data(), buffer.size());
      if (length < 0 && errno == EINTR) continue;
      if (length <= 0) break;
      for (ssize_t at = 0; at < length;) {
        inotify_event event{};
        std::memcpy(&event, buffer.data() + at, sizeof(event));
        at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        if ((event.mask & IN_Q_OVERFLOW) != 0) {
          news = true;
          continue;
        }
        for (const auto& [path, watched] : byPath_) {
          if (watched.descriptor == event.wd && watched.role == Role::kFiles) news = true;
        }
      }
    }
    if (Renew() || news) changed_();
  }

  // What the watch must cover as the files stand now: the billing folder and the folder above it
  // (which sees the billing folder removed, renamed away or made again; the nearest folder on
  // the way while the billing folder is missing), and the folder a symbolic link leads to. A
  // folder watched is watched anew when another folder stands under its name (the kernel's watch
  // follows the folder, not the name). Two names of one folder are watched once, for its files.
  // Whether the watch changed (a notice of its own: what it watched went or came).
  bool Renew() {
    std::map<std::string, Watched> wanted;
    const auto want = [&wanted](const std::string& path, Role role) {
      if (path.empty()) return;
      const std::optional<FileIdentity> identity = FolderIdentity(path);
      for (auto& [other, watched] : wanted) {
        if (watched.identity != identity) continue;
        if (role == Role::kFiles) watched.role = Role::kFiles;
        return;
      }
      wanted.emplace(path, Watched{role, identity});
    };
    if (FolderIdentity(folder_)) {
      want(folder_, Role::kFiles);
      want(TargetFolder(file_), Role::kFiles);
      const std::string parent = ParentOf(folder_);
      if (!parent.empty() && parent != folder_) want(NearestExistingFolder(parent), Role::kGuard);
    } else {
      want(NearestExistingFolder(folder_), Role::kGuard);
    }
    bool renewed = false;
    for (auto& [path, watched] : byPath_) {
      const auto it = wanted.find(path);
      if (it != wanted.end() && it->second.identity == watched.identity && it->second.role == watched.role &&
          watched.descriptor >= 0) {
        it->second.descriptor = watched.descriptor;
        continue;
      }
      if (watched.descriptor >= 0) ::inotify_rm_watch(fd_, watched.descriptor);
      renewed = true;
    }
    for (auto& [path, watched] : wanted) {
      if (watched.descriptor >= 0) continue;
      watched.descriptor =
          ::inotify_add_watch(fd_, path.c_str(), watched.role == Role::kFiles ? kFilesMask : kGuardMask);
      renewed = true;
    }
    byPath_ = std::move(wanted);
    return renewed;
  }

  int fd_;
  QSocketNotifier notifier_;
  std::string file_;
  std::string folder_;
  std::map<std::string, Watched> byPath_;  // what the last renewal watches, by folder
  std::function<void()> changed_;
};

class QtTimer final : public Timer {
 public:
  explicit QtTimer(std::function<void()> elapsed) : elapsed_(std::move(elapsed)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { elapsed_(); });
  }
  void Start(int milliseconds) override { timer_.start(milliseconds > 0 ? milliseconds : 0); }
  void Stop() override { timer_.stop(); }
  bool IsActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> elapsed_;
};

}  // namespace

std::unique_ptr<WatchHandle> QtWatch(std::string_view path, std::function<void()> changed) {
  if (path.empty()) return nullptr;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error);
  if (error) return nullptr;
  const std::string file = absolute.lexically_normal().string();
  const std::string folder = ParentOf(file);
  if (folder.empty() || !FolderIdentity(folder)) return nullptr;
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return nullptr;
  auto handle = std::make_unique<InotifyWatchHandle>(fd, file, folder, std::move(changed));
  if (!handle->watchesFolder()) return nullptr;
  return handle;
}

std::unique_ptr<Timer> QtCreateTimer(std::function<void()> elapsed) {
  return std::make_unique<QtTimer>(std::move(elapsed));
}

}  // namespace kovarine::platform
