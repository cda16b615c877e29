// The file-watch service of the fake platform: it records what is watched, and Fire(path) calls
// back every watch on that path's folder, as the adapters' notifications do for any file of the
// folder, and every watch whose path is a symbolic link that now leads into that folder.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_watch.h"

namespace kovarine::test {

class FakeFileWatch final : public platform::FileWatch {
 public:
  // A watch on the path's folder; nothing when the folder does not exist or `watchable` is
  // false (no notifications).
  std::unique_ptr<platform::WatchHandle> Watch(std::string_view path, std::function<void()> changed) override;

  // A file was written, created, removed or renamed: every watch on its folder, or on a link that
  // leads into its folder now, is called back, once each. Returns the number of callbacks made.
  int Fire(std::string_view path);
  // The paths of the watches that are still open.
  std::vector<std::string> Watched() const;

  bool watchable = true;
  int watchCalls = 0;

 private:
  struct Entry {
    std::string path;
    std::function<void()> changed;
  };
  class Handle;
  std::map<int, Entry> watches_;
  int nextId_ = 1;
};

}  // namespace kovarine::test
