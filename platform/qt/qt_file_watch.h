// File watches and timers on Qt: a QFileSystemWatcher on the file and its folder, and
// single-shot QTimers, both delivered by Qt's event loop on the user-interface thread.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/file_watch.h"
#include "platform/timer.h"

namespace kovarine::platform {

// Watches the folder of the path, the folder above it and the file itself, and where the path is a
// symbolic link, the file it leads to and that file's folder. QFileSystemWatcher drops a path
// whose file or folder was removed, keeps one that was renamed away and resolves a link once:
// every notice renews what no longer names the file or folder watched. Nothing when the folder
// does not exist or cannot be watched.
std::unique_ptr<WatchHandle> QtWatch(std::string_view path, std::function<void()> changed);

// A stopped single-shot QTimer that calls `elapsed` when it runs out.
std::unique_ptr<Timer> QtCreateTimer(std::function<void()> elapsed);

}  // namespace kovarine::platform
