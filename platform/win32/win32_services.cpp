#include "platform/win32/win32_services.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "platform/monitor_list.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_watch.h"
#include "platform/win32/win32_form_window.h"

namespace kovarine::platform {
namespace {

constexpr const wchar_t* kMessageTitle = L"Kovarine";
// How often the message-box hook looks for the box's window, milliseconds.
constexpr UINT kMessageBoxPollMilliseconds = 10;

// Information leaves the switch for the final return, so a value outside the three enumerators
// gets the information icon too.
UINT IconFlag(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning: return MB_ICONWARNING;
    case MessageIcon::Error: return MB_ICONERROR;
    case MessageIcon::Information: break;
  }
  return MB_ICONINFORMATION;
}

// The message box that a test hook waits for; a thread timer dispatched by the box's own loop
// finds its window and hands it to the hook.
struct PendingBox {
  // Borrowed from the service's onMessageBox, which must stay in place while the box is up.
  const std::function<void(HWND, std::string_view)>* hook = nullptr;
  std::string text;
};
// A timer procedure gets no user data, so the waiting box reaches MessageBoxTimer through this
// pointer. It points into ShowMessage's stack frame and must be null again before that call
// returns.
thread_local PendingBox* pendingBox = nullptr;

BOOL CALLBACK FindMessageBox(HWND hwnd, LPARAM found) {
  // Longer names are cut to 15 characters and a terminator, which cannot equal the shorter strings
  // compared below.
  wchar_t className[16] = {};
  wchar_t caption[16] = {};
  GetClassNameW(hwnd, className, 16);
  GetWindowTextW(hwnd, caption, 16);
  if (std::wcscmp(className, L"#32770") == 0 && std::wcscmp(caption, kMessageTitle) == 0 && IsWindowVisible(hwnd)) {
    *reinterpret_cast<HWND*>(found) = hwnd;
    // Ends the enumeration, so the first match is the one kept.
    return FALSE;
  }
  return TRUE;
}

void CALLBACK MessageBoxTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  if (pendingBox == nullptr) {
    KillTimer(nullptr, timer);
    return;
  }
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindMessageBox, reinterpret_cast<LPARAM>(&box));
  // The box is not up yet: the timer stays alive and looks again at its next tick.
  if (box == nullptr) return;
  // Timer and pointer are cleared before the hook runs, because messages dispatched from inside
  // the hook could otherwise bring a second call for the same box.
  KillTimer(nullptr, timer);
  PendingBox* pending = pendingBox;
  pendingBox = nullptr;
  (*pending->hook)(box, pending->text);
}

void AddItems(HMENU menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    const std::wstring caption = ToWide(item.caption);
    const UINT enabled = item.enabled ? MF_ENABLED : MF_GRAYED;
    if (item.separator) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item.submenu.empty()) {
      HMENU submenu = CreatePopupMenu();
      AddItems(submenu, item.submenu);
      AppendMenuW(menu, MF_POPUP | MF_STRING | enabled, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
    } else {
      const UINT checked = item.checked ? MF_CHECKED : MF_UNCHECKED;
      AppendMenuW(menu, MF_STRING | enabled | checked, static_cast<UINT_PTR>(item.id), caption.c_str());
      if (item.mark == MenuMark::Choice) {
        // A bullet for its check mark: a radio item to Active Accessibility.
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        info.fType = MFT_STRING | MFT_RADIOCHECK;
        SetMenuItemInfoW(menu, static_cast<UINT>(item.id), FALSE, &info);
      }
    }
  }
}

}  // namespace

HWND Win32Services::OwnerWindow() const { return mainWindow_ != nullptr ? mainWindow_->hwnd() : nullptr; }

void Win32Services::ShowMessage(std::string_view text, MessageIcon icon) {
  const std::wstring wide = ToWide(text);
  PendingBox pending;
  UINT_PTR timer = 0;
  if (onMessageBox) {
    pending.hook = &onMessageBox;
    pending.text = std::string(text);
    pendingBox = &pending;
    timer = SetTimer(nullptr, 0, kMessageBoxPollMilliseconds, &MessageBoxTimer);
  }
  const HWND active = GetActiveWindow();
  MessageBoxW(OwnerWindow(), wide.c_str(), kMessageTitle, MB_OK | IconFlag(icon) | MB_TOPMOST | MB_SETFOREGROUND);
  if (pendingBox == &pending) {
    pendingBox = nullptr;
    KillTimer(nullptr, timer);
  }
  ReturnFocus(active != nullptr ? active : OwnerWindow());
}

void Win32Services::ReturnFocus(HWND window) const {
  if (life_.ended() || window == nullptr || !IsWindow(window) || !IsWindowVisible(window) || IsIconic(window)) return;
  SetForegroundWindow(window);
  SetActiveWindow(window);
  SetFocus(window);
}

void Win32Services::Beep() { MessageBeep(MB_OK); }

std::optional<int> Win32Services::ShowPopupMenu(const std::vector<MenuItem>& items) {
  POINT at{0, 0};
  GetCursorPos(&at);
  return TrackMenu(items, at);
}

std::optional<int> Win32Services::ShowPopupMenuAt(const std::vector<MenuItem>& items, PictureControl& control) {
  POINT at{0, 0};
  // Null for a control of another kind. Then, as when the window is gone or the conversion fails,
  // the menu opens at the pointer.
  const auto* picture = dynamic_cast<Win32Picture*>(&control);
  // The client area is the inner area: the client edge lies outside it.
  if (picture == nullptr || picture->hwnd() == nullptr || !ClientToScreen(picture->hwnd(), &at)) GetCursorPos(&at);
  return TrackMenu(items, at);
}

std::optional<int> Win32Services::TrackMenu(const std::vector<MenuItem>& items, POINT at) {
  const HWND owner = OwnerWindow();
  if (owner == nullptr || items.empty()) return std::nullopt;
  HMENU menu = CreatePopupMenu();
  AddItems(menu, items);
  if (onPopupMenu) onPopupMenu(menu, owner);
  // TPM_RIGHTBUTTON: either button chooses an item. TPM_RETURNCMD: the item's id comes back
  // instead of a WM_COMMAND, 0 when the menu was dismissed.
  const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_NONOTIFY;
  const BOOL chosen = TrackPopupMenu(menu, flags, at.x, at.y, 0, owner, nullptr);
  DestroyMenu(menu);  // with its submenus
  // Ids must be non-zero, or a choice could not be told from a dismissal.
  if (chosen == 0) return std::nullopt;
  return static_cast<int>(chosen);
}

void Win32Services::RunModal(FormHandlers& dialog) {
  const HWND owner = OwnerWindow();
  const HWND active = GetActiveWindow();
  RunDialog(dialog, owner);
  ReturnFocus(active != nullptr ? active : owner);
}

void Win32Services::RunDialog(FormHandlers& dialog, HWND owner) {
  Win32FormWindow window(dialog, *this, mainWindow_);
  if (!window.LoadForm()) return;
  if (owner != nullptr && window.design().centredOnOwner) window.CentreOn(owner);
  if (owner != nullptr) EnableWindow(owner, FALSE);
  window.ShowAsPlaced();
  if (onDialogShown) onDialogShown(window);
  while (window.hwnd() != nullptr && !life_.ended()) {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // The program is ending: the main loop takes the WM_QUIT again.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (got < 0) break;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Enabled again before the dialog's window goes (if it is still there), so that the main
  // window takes the activation back.
  if (owner != nullptr && IsWindow(owner)) EnableWindow(owner, TRUE);
}

void Win32Services::SetMainWindow(Win32FormWindow* window) {
  mainWindow_ = window;
  life_.SetMainForm(window != nullptr ? &window->life() : nullptr);
}

bool Win32Services::StartProgram(std::string_view commandLine) {
  std::wstring line = ToWide(commandLine);
  if (line.empty()) return false;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // CreateProcessW may write to the command line, which must not be a constant.
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  // Closing the handles does not end the new process; keeping them would leak two per start.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

void Win32Services::OpenHelpDocument(std::string_view path, std::function<void()> failed) {
  // The quotes keep a path with spaces as one argument.
  std::string line = "notepad.exe \"";
  line += path;
  line += '"';
  if (StartProgram(line)) return;
  // Reached only when the process did not start; a document that notepad cannot find does not run
  // `failed`.
  openFailures_.Add(std::move(failed));
}

std::vector<std::string> Win32Services::DataFolders() {
  std::string folder = ProgramFolder();
  if (folder.empty()) return {};
  return {std::move(folder)};
}

std::string Win32Services::ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A full buffer means truncation, as a complete path returns its length without the
    // terminator. The size doubles from 260 through 16640 to 33280, where the next truncation
    // gives up.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    // Truncated: a longer buffer, up to the longest path the system has.
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
  const std::size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return {};
  path.resize(separator);
  return ToUtf8(path);
}

namespace {

// RECT holds edges, ScreenRect a size: left 1920 and right 3840 give width 1920.
ScreenRect RectOf(const RECT& rect) {
  return ScreenRect{static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right - rect.left),
                    static_cast<int>(rect.bottom - rect.top)};
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<Monitor>*>(list)->push_back(
        Monitor{RectOf(info.rcMonitor), RectOf(info.rcWork), (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  // Goes on even when this monitor's details could not be read, so one failure does not hide the
  // rest.
  return TRUE;
}

}  // namespace

std::vector<Monitor> Win32Services::Monitors() {
  std::vector<Monitor> reported;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&reported));
  if (reported.empty()) {
    // No monitor told: the primary screen as the system metrics give it.
    const ScreenRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT work{};
    const bool known = SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) != 0;
    reported.push_back(Monitor{screen, known ? RectOf(work) : screen, true});
  }
  return MonitorList(reported);
}

std::unique_ptr<WatchHandle> Win32Services::Watch(std::string_view path, std::function<void()> changed) {
  return Win32Watch(path, std::move(changed));
}

std::unique_ptr<Timer> Win32Services::CreateTimer(std::function<void()> elapsed) {
  return Win32CreateTimer(std::move(elapsed));
}

void Win32Services::Notify(const Notification& notification) { notifier_.Notify(notification); }

void Win32Services::SetProgramIcon(int resourceId) {
  programIcon_ = resourceId;
  notifier_.SetIconId(resourceId);
}

void Win32Services::EndProgram() { life_.EndProgram(); }

}  // namespace kovarine::platform
