// Notice of changes to a file that another program writes: the folder that holds it is watched,
// since writers often replace a file (write a new one, rename it over the old) and numbered
// continuation files appear beside it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace kovarine::platform {

// One watch; destroying it ends the watch, and its callback is never called afterwards.
class WatchHandle {
 public:
  virtual ~WatchHandle() = default;
};

class FileWatch {
 public:
  virtual ~FileWatch() = default;
  // Watches the folder of the UTF-8 path (on POSIX its bytes, whatever they are): `changed` is
  // called after any file in that folder was written (in place too: a continuation file beside
  // the watched one appended to), created, removed or renamed. One watch serves all the files of
  // the folder: what it costs the system (inotify instances and watches, threads, handles) does
  // not grow with their number. UI thread only. The callback runs from the event
  // loop, nested loops included (ShowMessage, ShowPopupMenu, RunModal), never from inside Watch
  // or the handle's destruction. A callback carries no details and may be late, repeated,
  // spurious or for another file of the folder: the callee looks at the files itself. It must
  // not destroy its own handle (the watcher is still emitting): end the watch from another
  // handler.
  // The watch outlives what it watches: after the folder was removed, renamed away or replaced
  // by another, the folder that stands under its name again is watched, and its making is a
  // change; a path that is a symbolic link is watched where it leads now (the file and its
  // folder too), again after the link was switched to another target.
  // Nothing when the folder cannot be watched (it does not exist, or the system gives no
  // notifications); the caller then has to look by itself now and then.
  virtual std::unique_ptr<WatchHandle> Watch(std::string_view path, std::function<void()> changed) = 0;
};

}  // namespace kovarine::platform
