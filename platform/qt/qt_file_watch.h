// File watches and timers on Qt: an inotify instance per watch, read through a QSocketNotifier,
// and single-shot QTimers, both delivered by Qt's event loop on the user-interface thread.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/file_watch.h"
#include "platform/timer.h"

namespace kovarine::platform {

// Watches the folder of the path (every file in it, written in place, made, removed or renamed:
// the continuation files beside the billing file too), the folder above it, and where the path
// is a symbolic link into another folder, that folder: one inotify instance and at most three
// inotify watches, whatever the number of files (QFileSystemWatcher makes an instance per
// object and sees a write in place only of a file it watches by name, which the per-user limit
// of instances, often 128, cannot bear for hundreds of parts). Every notice renews what no
// longer names the folder watched. The path's bytes are used as they are (no UTF-8 needed).
// Nothing when the folder does not exist or cannot be watched.
std::unique_ptr<WatchHandle> QtWatch(std::string_view path, std::function<void()> changed);

// A stopped single-shot QTimer that calls `elapsed` when it runs out.
std::unique_ptr<Timer> QtCreateTimer(std::function<void()> elapsed);

}  // namespace kovarine::platform
