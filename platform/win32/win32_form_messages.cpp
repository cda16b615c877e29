// The messages a form's window receives: its window procedure, which hands the keys to the
// form's key state and the rest to the form's life (size, timer, close, the monitors' changes).
#include "platform/win32/win32_form_window.h"

#include "platform/win32/win32_keys.h"

namespace kovarine::platform {

void Win32FormWindow::KeyMessage(bool down, WPARAM virtualKey) {
  if (!built_ || virtualKey > 0xFF) return;
  const int key = static_cast<int>(virtualKey);
  if (down) {
    keys_.Press(key, KeyModifiers());
  } else {
    keys_.Release(key, KeyModifiers());
  }
}

LRESULT CALLBACK Win32FormWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* window = static_cast<Win32FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    window->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  auto* window = reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (window == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    window->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return window->Handle(message, wParam, lParam);
}

LRESULT Win32FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND hwnd = hwnd_;
  switch (message) {
    case WM_SIZE:
      // Also sent while the window is created, before its controls exist.
      if (built_) life_.Resize();
      return 0;
    case WM_DPICHANGED:
      // Moved to a monitor of another density (per-monitor awareness): the new dots per inch in
      // the low word, and the window's new outer rectangle.
      ChangeDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
      KeyMessage(message == WM_KEYDOWN, wParam);
      return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      // Alt combinations and F10 reach the form too; the system then handles them as usual
      // (Alt+F4 closes, Alt+Space opens the system menu).
      KeyMessage(message == WM_SYSKEYDOWN, wParam);
      if (hwnd_ == nullptr) return 0;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_SETCURSOR:
      if (busy_ && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
      // The window holds the keyboard; the control its form marks as focused is announced as
      // the focused object, so that a screen reader follows it.
      for (const auto& [id, picture] : pictures_) picture->AnnounceFocus();
      return 0;
    case WM_TIMER:
      if (wParam == kTimerId && built_) life_.Tick();
      return 0;
    case WM_DISPLAYCHANGE:
    case WM_SETTINGCHANGE:
      // The displays, or the work area (a task bar or an application bar reserving room).
      if (message == WM_DISPLAYCHANGE || wParam == SPI_SETWORKAREA) PostMessageW(hwnd, kMonitorsChanged, 0, 0);
      return DefWindowProcW(hwnd, message, wParam, lParam);
    case kMonitorsChanged:
      if (built_ && !life_.unloaded()) form_.MonitorsChanged();
      return 0;
    case WM_CLOSE: Unload(); return 0;
    case WM_DESTROY: life_.Closed(); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace kovarine::platform
