#include "platform/win32/win32_file_watch.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <system_error>
#include <thread>

#include "platform/file_system.h"
#include "platform/win32/windows_api.h"

namespace kovarine::platform {
namespace {

constexpr const wchar_t* kNotifyClassName = L"KovarineFileWatch";
// wParam: the id of the watch whose folder changed.
constexpr UINT kFolderChanged = WM_APP + 13;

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

class Win32WatchHandle final : public WatchHandle {
 public:
  Win32WatchHandle(HANDLE change, HWND notify, std::function<void()> changed)
      : change_(change), stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), changed_(std::move(changed)) {
    static WPARAM nextId = 1;
    id_ = nextId++;
    Watches()[id_] = this;
    thread_ = std::thread([this, notify] { WaitForChanges(notify); });
  }

  ~Win32WatchHandle() override {
    SetEvent(stop_);
    thread_.join();
    FindCloseChangeNotification(change_);
    CloseHandle(stop_);
    // A notice already posted finds no watch.
    Watches().erase(id_);
  }

  // On the user-interface thread, for a notice the thread posted.
  void Deliver() {
    posted_ = false;
    changed_();
  }

 private:
  void WaitForChanges(HWND notify) {
    const HANDLE handles[2] = {change_, stop_};
    for (;;) {
      const DWORD woken = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
      if (woken != WAIT_OBJECT_0) return;
      // One notice at a time: a burst of changes waits for the user-interface thread.
      if (!posted_.exchange(true)) PostMessageW(notify, kFolderChanged, id_, 0);
      if (!FindNextChangeNotification(change_)) return;
    }
  }

  HANDLE change_;
  HANDLE stop_;
  std::function<void()> changed_;
  WPARAM id_ = 0;
  std::atomic<bool> posted_{false};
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
  std::filesystem::path folder = std::filesystem::absolute(ToFsPath(path), error).parent_path();
  if (error || !std::filesystem::is_directory(folder, error)) return nullptr;
  const HWND notify = NotifyWindow();
  if (notify == nullptr) return nullptr;
  const DWORD filter = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
  const HANDLE change = FindFirstChangeNotificationW(folder.c_str(), FALSE, filter);
  if (change == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32WatchHandle>(change, notify, std::move(changed));
}

std::unique_ptr<Timer> Win32CreateTimer(std::function<void()> elapsed) {
  return std::make_unique<Win32Timer>(std::move(elapsed));
}

}  // namespace kovarine::platform
