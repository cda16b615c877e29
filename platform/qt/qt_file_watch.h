// File watches and timers on Qt: a QFileSystemWatcher on the file and its folder, and
// single-shot QTimers, both delivered by Qt's event loop on the user-interface thread.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/file_watch.h"
#include "platform/timer.h"

namespace kovarine::platform {

// Watches the folder of the path and the file itself; a file that is replaced (renamed over)
// or removed drops out of QFileSystemWatcher's list, so every change of the folder adds it back
// when it is there again. Nothing when the folder does not exist or cannot be watched.
std::unique_ptr<WatchHandle> QtWatch(std::string_view path, std::function<void()> changed);

// A stopped single-shot QTimer that calls `elapsed` when it runs out.
std::unique_ptr<Timer> QtCreateTimer(std::function<void()> elapsed);

}  // namespace kovarine::platform
