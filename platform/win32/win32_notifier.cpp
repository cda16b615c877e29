#include "platform/win32/win32_notifier.h"

#include <shellapi.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "platform/win32/wide_text.h"

namespace kovarine::platform {
namespace {

constexpr const wchar_t* kClassName = L"KovarineNotifier";
constexpr UINT kIconId = 1;
constexpr UINT_PTR kRemoveTimer = 1;

// Copies the text into the fixed field, cut to fit with its terminating zero.
template <std::size_t N>
void CopyField(wchar_t (&field)[N], const std::wstring& text) {
  // One place is kept for the zero: of 300 units for a field of 256, 255 are copied and the zero
  // goes to index 255.
  const std::size_t length = std::min(text.size(), N - 1);
  std::wmemcpy(field, text.data(), length);
  field[length] = L'\0';
}

// The balloon's lines: Windows breaks them at CR LF.
std::wstring BalloonText(const std::string& utf8) {
  std::wstring text;
  for (const wchar_t c : ToWide(utf8)) {
    if (c == L'\n') text += L'\r';
    text += c;
  }
  return text;
}

NOTIFYICONDATAW IconData(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = window;
  data.uID = kIconId;
  return data;
}

}  // namespace

Win32Notifier::~Win32Notifier() {
  // The icon is identified by its window and id, so it has to go while the window still exists.
  Remove();
  if (window_ != nullptr) DestroyWindow(window_);
}

void Win32Notifier::Notify(const Notification& notification) {
  if (window_ == nullptr) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly once the class is there
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) return;
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  NOTIFYICONDATAW data = IconData(window_);
  data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE | NIF_INFO;
  data.uCallbackMessage = kIconMessage;
  const int size = GetSystemMetrics(SM_CXSMICON);
  if (iconId_ != 0) {
    data.hIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId_), IMAGE_ICON,
                                               size, size, LR_SHARED));
  }
  CopyField(data.szTip, L"Kovarine");
  CopyField(data.szInfoTitle, BalloonText(notification.title));
  CopyField(data.szInfo, BalloonText(notification.body));
  data.dwInfoFlags = NIIF_INFO;
  if (!shown_) {
    if (Shell_NotifyIconW(NIM_ADD, &data) == FALSE) return;
    shown_ = true;
    NOTIFYICONDATAW version = IconData(window_);
    version.uVersion = NOTIFYICON_VERSION_4;
    Shell_NotifyIconW(NIM_SETVERSION, &version);
  } else if (Shell_NotifyIconW(NIM_MODIFY, &data) == FALSE) {
    return;
  }
  SetTimer(window_, kRemoveTimer, kLongestMilliseconds, nullptr);
}

void Win32Notifier::Remove() {
  // A window timer repeats until killed.
  if (window_ != nullptr) KillTimer(window_, kRemoveTimer);
  if (!shown_) return;
  NOTIFYICONDATAW data = IconData(window_);
  Shell_NotifyIconW(NIM_DELETE, &data);
  shown_ = false;
}

LRESULT CALLBACK Win32Notifier::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* notifier = reinterpret_cast<Win32Notifier*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (notifier != nullptr) {
    if (message == WM_TIMER && wParam == kRemoveTimer) {
      notifier->Remove();
      return 0;
    }
    if (message == kIconMessage) {
      const UINT event = LOWORD(lParam);
      if (event == NIN_BALLOONTIMEOUT || event == NIN_BALLOONUSERCLICK || event == NIN_BALLOONHIDE) notifier->Remove();
      return 0;
    }
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace kovarine::platform
