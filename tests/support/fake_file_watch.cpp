#include "tests/support/fake_file_watch.h"

#include <filesystem>
#include <system_error>

#include "platform/file_system.h"

namespace kovarine::test {
namespace {

std::filesystem::path FolderOf(std::string_view path) {
  return std::filesystem::absolute(platform::ToFsPath(path)).lexically_normal().parent_path();
}

// The folder of the file the path leads to now, through symbolic links; empty when nothing is there.
std::filesystem::path TargetFolderOf(std::string_view path) {
  std::error_code error;
  const auto target = std::filesystem::canonical(platform::ToFsPath(path), error);
  return error ? std::filesystem::path() : target.parent_path();
}

// The folder of a changed path, with the links on its way resolved where they can be.
std::filesystem::path ResolvedFolderOf(std::string_view path) {
  std::error_code error;
  const auto folder = std::filesystem::weakly_canonical(FolderOf(path), error);
  return error ? FolderOf(path) : folder;
}

}  // namespace

class FakeFileWatch::Handle final : public platform::WatchHandle {
 public:
  Handle(FakeFileWatch& owner, int id) : owner_(owner), id_(id) {}
  ~Handle() override { owner_.watches_.erase(id_); }

 private:
  FakeFileWatch& owner_;
  int id_;
};

std::unique_ptr<platform::WatchHandle> FakeFileWatch::Watch(std::string_view path, std::function<void()> changed) {
  ++watchCalls;
  std::error_code error;
  if (!watchable || !std::filesystem::is_directory(FolderOf(path), error)) return nullptr;
  const int id = nextId_++;
  watches_[id] = Entry{std::string(path), std::move(changed)};
  return std::make_unique<Handle>(*this, id);
}

int FakeFileWatch::Fire(std::string_view path) {
  const std::filesystem::path folder = FolderOf(path);
  const std::filesystem::path resolved = ResolvedFolderOf(path);
  std::vector<int> due;
  for (const auto& [id, entry] : watches_) {
    const std::filesystem::path target = TargetFolderOf(entry.path);
    if (FolderOf(entry.path) == folder || (!target.empty() && target == resolved)) due.push_back(id);
  }
  int calls = 0;
  for (int id : due) {
    // A callback may end watches, its own included.
    const auto it = watches_.find(id);
    if (it == watches_.end()) continue;
    const std::function<void()> changed = it->second.changed;
    changed();
    ++calls;
  }
  return calls;
}

std::vector<std::string> FakeFileWatch::Watched() const {
  std::vector<std::string> paths;
  for (const auto& [id, entry] : watches_) paths.push_back(entry.path);
  return paths;
}

}  // namespace kovarine::test
