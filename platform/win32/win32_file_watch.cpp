#include "platform/win32/win32_file_watch.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/file_access.h"
#include "platform/file_system.h"
#include "platform/win32/file_identity_win32.h"
#include "platform/win32/windows_api.h"

namespace kovarine::platform {
namespace {

constexpr const wchar_t* kNotifyClassName = L"KovarineFileWatch";
// wParam: the id of the watch whose folder changed.
constexpr UINT kFolderChanged = WM_APP + 13;
// How often a renewal looks at the folders again when they change while it makes notifications;
// a folder that never stands still is left to the meter's slow look.
constexpr int kRenewRounds = 3;

class Win32WatchHandle;
// The open watches by id; touched on the user-interface thread only.
std::map<WPARAM, Win32WatchHandle*>& Watches() {
  static std::map<WPARAM, Win32WatchHandle*> watches;
  return watches;
}

LRESULT CALLBACK NotifyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The message-only window that takes the watch threads' notices; made on first use, on the
// user-interface thread, and kept for the life of the process.
HWND NotifyWindow() {
  static HWND window = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &NotifyProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kNotifyClassName;
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, kNotifyClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }();
  return window;
}

// One folder the watch waits on: what it is for, the change notification and the folder's
// identity when the notification was made.
struct WatchedFolder {
  enum class Role {
    kFiles,  // the billing folder or a link target's folder: its files' changes are news
    kGuard,  // the nearest folder above the billing folder: only folders appearing or going
  };
  Role role;
  std::filesystem::path path;
  std::optional<FileIdentity> identity;
  HANDLE change = INVALID_HANDLE_VALUE;
};

// The folder of the file the path leads to, through any symbolic links, or nothing.
std::optional<std::filesystem::path> TargetFolder(const std::filesystem::path& file) {
  const std::optional<std::filesystem::path> target = Win32FinalPath(file);
  if (!target) return std::nullopt;
  return target->parent_path();
}

// The nearest folder on the way to `folder` that exists, `folder` itself when it does.
std::optional<std::filesystem::path> NearestExistingFolder(std::filesystem::path folder) {
  std::error_code error;
  while (!std::filesystem::is_directory(folder, error)) {
    if (!folder.has_relative_path()) return std::nullopt;
    folder = folder.parent_path();
  }
  return folder;
}

class Win32WatchHandle final : public WatchHandle {
 public:
  Win32WatchHandle(std::filesystem::path file, HWND notify, std::function<void()> changed)
      : file_(std::move(file)), notify_(notify), stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        changed_(std::move(changed)) {
    static WPARAM nextId = 1;
    id_ = nextId++;
    Watches()[id_] = this;
    Renew(false);
  }

  ~Win32WatchHandle() override {
    StopWaiting();
    CloseHandle(stop_);
    // A notice already posted finds no watch.
    Watches().erase(id_);
  }

  bool watchesFolder() const {
    return std::any_of(folders_.begin(), folders_.end(), [](const WatchedFolder& folder) {
      return folder.role == WatchedFolder::Role::kFiles && folder.change != INVALID_HANDLE_VALUE;
    });
  }

  // On the user-interface thread, for a notice the thread posted.
  void Deliver() {
    posted_ = false;
    const bool filesChanged = filesChanged_.exchange(false);
    const bool guardChanged = guardChanged_.exchange(false);
    if (Renew(guardChanged || waitEnded_) || filesChanged) changed_();
  }

 private:
  // The folders the watch must wait on as the files stand now: the billing folder, the folder
  // above it (which sees the billing folder removed, replaced or made again; the nearest one
  // that exists while the billing folder is missing), and the folder of the file a symbolic link
  // leads to. Made again when any of them is another folder than the one waited on, and when
  // `always`: after a folder came or went beside the billing folder, since a folder removed and
  // made again at once by another program often has the same identity (the file system reuses
  // the number) while the old notification waits on the removed one. The folders are looked at
  // again once the notifications are made, until they stand as waited on: a folder that came or
  // went in between would give no notice. Whether the watch changed.
  bool Renew(bool always) {
    bool renewed = false;
    for (int round = 0; round < kRenewRounds; ++round) {
      std::vector<WatchedFolder> wanted = Wanted();
      const auto same = [](const WatchedFolder& a, const WatchedFolder& b) {
        return a.role == b.role && a.path == b.path && a.identity == b.identity;
      };
      if (!always && std::equal(wanted.begin(), wanted.end(), folders_.begin(), folders_.end(), same)) break;
      always = false;
      StopWaiting();
      for (WatchedFolder& watched : wanted) {
        const DWORD filter = watched.role == WatchedFolder::Role::kGuard
                                 ? FILE_NOTIFY_CHANGE_DIR_NAME
                                 : FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
        watched.change = FindFirstChangeNotificationW(watched.path.c_str(), FALSE, filter);
      }
      folders_ = std::move(wanted);
      StartWaiting();
      renewed = true;
    }
    return renewed;
  }

  // The folders to wait on as they stand now, without notifications.
  std::vector<WatchedFolder> Wanted() const {
    std::vector<WatchedFolder> wanted;
    const std::filesystem::path folder = file_.parent_path();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
      wanted.push_back({WatchedFolder::Role::kFiles, folder, Win32FileIdentity(folder)});
      if (const auto target = TargetFolder(file_)) {
        const auto identity = Win32FileIdentity(*target);
        if (identity && identity != wanted.front().identity) wanted.push_back({WatchedFolder::Role::kFiles, *target, identity});
      }
    }
    if (const auto guard = NearestExistingFolder(folder.has_relative_path() ? folder.parent_path() : folder)) {
      wanted.push_back({WatchedFolder::Role::kGuard, *guard, Win32FileIdentity(*guard)});
    }
    return wanted;
  }

  void StartWaiting() {
    std::vector<HANDLE> handles{stop_};
    std::vector<bool> files{false};
    for (const WatchedFolder& watched : folders_) {
      if (watched.change == INVALID_HANDLE_VALUE) continue;
      handles.push_back(watched.change);
      files.push_back(watched.role == WatchedFolder::Role::kFiles);
    }
    ResetEvent(stop_);
    waitEnded_ = false;
    thread_ = std::thread([this, handles, files] { WaitForChanges(handles, files); });
  }

  void StopWaiting() {
    if (thread_.joinable()) {
      SetEvent(stop_);
      thread_.join();
    }
    for (WatchedFolder& watched : folders_) {
      if (watched.change != INVALID_HANDLE_VALUE) FindCloseChangeNotification(watched.change);
      watched.change = INVALID_HANDLE_VALUE;
    }
  }

  // handles[0] is the stop event. A notification that cannot be renewed (its folder is gone)
  // leaves the wait after its notice: the user-interface thread then makes the watch anew.
  void WaitForChanges(const std::vector<HANDLE>& handles, const std::vector<bool>& files) {
    for (;;) {
      const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, INFINITE);
      const DWORD index = woken - WAIT_OBJECT_0;
      if (index == 0 || index >= handles.size()) return;
      (files[index] ? filesChanged_ : guardChanged_) = true;
      const bool waitsOn = FindNextChangeNotification(handles[index]) != FALSE;
      if (!waitsOn) waitEnded_ = true;
      // One notice at a time: a burst of changes waits for the user-interface thread.
      if (!posted_.exchange(true)) PostMessageW(notify_, kFolderChanged, id_, 0);
      if (!waitsOn) return;
    }
  }

  std::filesystem::path file_;
  HWND notify_;
  HANDLE stop_;
  std::function<void()> changed_;
  WPARAM id_ = 0;
  std::vector<WatchedFolder> folders_;
  std::atomic<bool> posted_{false};
  std::atomic<bool> filesChanged_{false};
  std::atomic<bool> guardChanged_{false};
  std::atomic<bool> waitEnded_{false};  // the wait thread left early; read after its notice
  std::thread thread_;
};

LRESULT CALLBACK NotifyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kFolderChanged) {
    const auto found = Watches().find(wParam);
    if (found != Watches().end()) found->second->Deliver();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

class Win32Timer;
// The running timers by SetTimer's id; user-interface thread only.
std::map<UINT_PTR, Win32Timer*>& Timers() {
  static std::map<UINT_PTR, Win32Timer*> timers;
  return timers;
}

class Win32Timer final : public Timer {
 public:
  explicit Win32Timer(std::function<void()> elapsed) : elapsed_(std::move(elapsed)) {}
  ~Win32Timer() override { Stop(); }

  void Start(int milliseconds) override {
    Stop();
    id_ = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds > 0 ? milliseconds : 0), &Elapsed);
    if (id_ != 0) Timers()[id_] = this;
  }
  void Stop() override {
    if (id_ == 0) return;
    KillTimer(nullptr, id_);
    Timers().erase(id_);
    id_ = 0;
  }
  bool IsActive() const override { return id_ != 0; }

 private:
  static void CALLBACK Elapsed(HWND, UINT, UINT_PTR id, DWORD) {
    const auto found = Timers().find(id);
    if (found == Timers().end()) {
      KillTimer(nullptr, id);
      return;
    }
    Win32Timer* timer = found->second;
    timer->Stop();  // one shot; the callback may start it again
    timer->elapsed_();
  }

  std::function<void()> elapsed_;
  UINT_PTR id_ = 0;
};

}  // namespace

std::unique_ptr<WatchHandle> Win32Watch(std::string_view path, std::function<void()> changed) {
  std::error_code error;
  std::filesystem::path file = std::filesystem::absolute(ToFsPath(path), error).lexically_normal();
  if (error || !std::filesystem::is_directory(file.parent_path(), error)) return nullptr;
  const HWND notify = NotifyWindow();
  if (notify == nullptr) return nullptr;
  auto handle = std::make_unique<Win32WatchHandle>(std::move(file), notify, std::move(changed));
  if (!handle->watchesFolder()) return nullptr;
  return handle;
}

std::unique_ptr<Timer> Win32CreateTimer(std::function<void()> elapsed) {
  return std::make_unique<Win32Timer>(std::move(elapsed));
}

}  // namespace kovarine::platform
