#include "platform/qt/qt_file_watch.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <map>
#include <optional>
#include <utility>

#include "platform/file_access.h"
#include "platform/posix/stat_facts.h"
#include "platform/qt/qt_text.h"

namespace kovarine::platform {
namespace {

// The nearest folder on the way to `folder` that exists, `folder` itself when it does; empty when
// none does.
QString NearestExistingFolder(QString folder) {
  while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent == folder) return {};
    folder = parent;
  }
  return folder;
}

// Which file or folder a path names now (device and inode, as the reader's file key), or nothing.
std::optional<FileIdentity> IdentityOf(const QString& path) {
  struct stat status{};
  if (stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return StatIdentity(status);
}

class QtWatchHandle final : public WatchHandle {
 public:
  QtWatchHandle(const QString& file, const QString& folder, std::function<void()> changed)
      : file_(file), folder_(folder), changed_(std::move(changed)) {
    Renew();
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &watcher_,
                     [this](const QString& path) { Changed(path); });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &watcher_,
                     [this](const QString& path) { Changed(path); });
  }
  bool watchesFolder() const { return watcher_.directories().contains(folder_); }

 private:
  enum class Role {
    kFiles,  // the billing folder, the file, a link's target and its folder: their changes are news
    kGuard,  // the folder above the billing folder: news only when the watch had to be renewed
  };
  struct Watched {
    Role role;
    std::optional<FileIdentity> identity;
  };

  void Changed(const QString& path) {
    const auto it = watched_.find(path);
    const bool guard = it != watched_.end() && it->second.role == Role::kGuard;
    if (Renew() || !guard) changed_();
  }

  // What the watch must cover as the files stand now: the billing folder and the folder above it
  // (which sees the billing folder removed, renamed away or made again; the nearest folder on
  // the way while the billing folder is missing), the file, and when the path is a symbolic link,
  // the file it leads to and that file's folder. QFileSystemWatcher drops a path once what it
  // named is removed, but keeps a folder that was renamed away, and follows a link only when
  // the path is added: every path whose file or folder is no longer the one watched is added
  // anew. Whether the watch changed (a notice of its own: what it watched went or came).
  bool Renew() {
    std::map<QString, Watched> wanted;
    const auto want = [&wanted](const QString& path, Role role) {
      if (!path.isEmpty()) wanted.try_emplace(path, Watched{role, IdentityOf(path)});
    };
    if (QFileInfo(folder_).isDir()) {
      want(folder_, Role::kFiles);
      const QString parent = QFileInfo(folder_).absolutePath();
      if (parent != folder_) want(NearestExistingFolder(parent), Role::kGuard);
    } else {
      want(NearestExistingFolder(folder_), Role::kGuard);
    }
    const QFileInfo file(file_);
    if (file.isFile()) {
      const QString target = file.canonicalFilePath();
      want(target.isEmpty() ? file_ : target, Role::kFiles);
      if (file.isSymLink() && !target.isEmpty()) want(QFileInfo(target).absolutePath(), Role::kFiles);
    }
    const QStringList listed = watcher_.files() + watcher_.directories();
    QStringList stale;
    for (const QString& path : listed) {
      const auto it = wanted.find(path);
      const auto was = watched_.find(path);
      if (it == wanted.end() || was == watched_.end() || was->second.identity != it->second.identity) stale.append(path);
    }
    if (!stale.isEmpty()) watcher_.removePaths(stale);
    QStringList missing;
    for (const auto& [path, watched] : wanted) {
      if (!listed.contains(path) || stale.contains(path)) missing.append(path);
    }
    watched_ = std::move(wanted);
    if (!missing.isEmpty()) watcher_.addPaths(missing);
    return !stale.isEmpty() || !missing.isEmpty();
  }

  QFileSystemWatcher watcher_;
  QString file_;
  QString folder_;
  std::map<QString, Watched> watched_;  // what the last renewal wanted, by path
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
  const QString file = QFileInfo(ToQString(path)).absoluteFilePath();
  const QString folder = QFileInfo(file).absolutePath();
  if (!QFileInfo(folder).isDir()) return nullptr;
  auto handle = std::make_unique<QtWatchHandle>(file, folder, std::move(changed));
  if (!handle->watchesFolder()) return nullptr;
  return handle;
}

std::unique_ptr<Timer> QtCreateTimer(std::function<void()> elapsed) {
  return std::make_unique<QtTimer>(std::move(elapsed));
}

}  // namespace kovarine::platform
