#include "platform/qt/qt_file_watch.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QString>
#include <QTimer>

namespace kovarine::platform {
namespace {

class QtWatchHandle final : public WatchHandle {
 public:
  QtWatchHandle(const QString& file, const QString& folder, std::function<void()> changed)
      : file_(file), changed_(std::move(changed)) {
    watcher_.addPath(folder);
    WatchFile();
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &watcher_, [this](const QString&) {
      WatchFile();
      changed_();
    });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &watcher_, [this](const QString&) {
      WatchFile();
      changed_();
    });
  }
  bool watchesFolder() const { return !watcher_.directories().isEmpty(); }

 private:
  // Adds the file again once it is back after a replace or a removal.
  void WatchFile() {
    if (!watcher_.files().contains(file_) && QFileInfo(file_).isFile()) watcher_.addPath(file_);
  }

  QFileSystemWatcher watcher_;
  QString file_;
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
  const QString file = QFileInfo(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))).absoluteFilePath();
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
