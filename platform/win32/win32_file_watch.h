// File watches and timers on Win32: a change notification on the file's folder
// (FindFirstChangeNotificationW), waited for on a thread of its own and posted to a
// message-only window of the user-interface thread; and thread timers (SetTimer with a
// TIMERPROC), which every message loop of the thread dispatches, nested ones included.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/file_watch.h"
#include "platform/timer.h"

namespace kovarine::platform {

// Watches the folder of the path for files written (size or last-write time), created, removed
// and renamed, the folder above it for folders made, removed or renamed (the billing folder
// going, coming back or being replaced), and where the path is a symbolic link, the folder of the
// file it leads to. Every notice renews the notifications whose folder is no longer the one
// waited on. Nothing when the folder does not exist or gives no notifications. Call it on the
// user-interface thread; the callback runs there.
std::unique_ptr<WatchHandle> Win32Watch(std::string_view path, std::function<void()> changed);

// A stopped one-shot timer of the calling thread.
std::unique_ptr<Timer> Win32CreateTimer(std::function<void()> elapsed);

}  // namespace kovarine::platform
