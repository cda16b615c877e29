// Where a form's window stands and how it is shown: its placement (the outer rectangle on the
// screen; the restored one kept in workspace coordinates, without the task bar's room), its
// state, its centring on another window and its client size.
#include "platform/win32/win32_form_window.h"

#include <algorithm>

namespace kovarine::platform {
namespace {

int ShowCommandOf(WindowState state) {
  switch (state) {
    case WindowState::Minimized: return SW_SHOWMINIMIZED;
    case WindowState::Maximized: return SW_SHOWMAXIMIZED;
    case WindowState::Normal: break;
  }
  return SW_SHOWNORMAL;
}

}  // namespace

void Win32FormWindow::ShowAsPlaced() {
  if (hwnd_ == nullptr) return;
  ShowWindow(hwnd_, ShowCommandOf(state_));
  UpdateWindow(hwnd_);
  if (state_ != WindowState::Minimized) {
    SetForegroundWindow(hwnd_);
    SetFocus(hwnd_);
  }
}

void Win32FormWindow::CentreOn(HWND other) {
  if (hwnd_ == nullptr || other == nullptr) return;
  RECT otherRect;
  RECT ownRect;
  GetWindowRect(other, &otherRect);
  GetWindowRect(hwnd_, &ownRect);
  const int width = ownRect.right - ownRect.left;
  const int height = ownRect.bottom - ownRect.top;
  const int left = (otherRect.left + otherRect.right) / 2 - width / 2;
  const int top = (otherRect.top + otherRect.bottom) / 2 - height / 2;
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

POINT Win32FormWindow::WorkspaceOffset(const RECT& screenRect) const {
  if ((GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0) return POINT{0, 0};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromRect(&screenRect, MONITOR_DEFAULTTONEAREST), &monitor)) return POINT{0, 0};
  return POINT{monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top};
}

void Win32FormWindow::SetPlacement(const Placement& placement) {
  if (hwnd_ == nullptr) return;
  const int width = std::max(placement.width, 0);
  const int height = std::max(placement.height, 0);
  const bool shown = IsWindowVisible(hwnd_) != FALSE;
  if (shown && !IsIconic(hwnd_) && !IsZoomed(hwnd_)) {
    SetWindowPos(hwnd_, nullptr, placement.left, placement.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  // Hidden, minimized or maximized: only the restored placement changes.
  WINDOWPLACEMENT windowPlacement{};
  windowPlacement.length = sizeof(windowPlacement);
  GetWindowPlacement(hwnd_, &windowPlacement);
  const RECT screen{placement.left, placement.top, placement.left + width, placement.top + height};
  const POINT offset = WorkspaceOffset(screen);
  windowPlacement.rcNormalPosition =
      RECT{screen.left - offset.x, screen.top - offset.y, screen.right - offset.x, screen.bottom - offset.y};
  windowPlacement.flags = 0;
  windowPlacement.showCmd = !shown ? SW_HIDE : IsIconic(hwnd_) ? SW_SHOWMINNOACTIVE : SW_SHOWMAXIMIZED;
  SetWindowPlacement(hwnd_, &windowPlacement);
}

Placement Win32FormWindow::GetPlacement() const {
  if (hwnd_ == nullptr) return Placement{};
  WINDOWPLACEMENT windowPlacement{};
  windowPlacement.length = sizeof(windowPlacement);
  GetWindowPlacement(hwnd_, &windowPlacement);
  const RECT normal = windowPlacement.rcNormalPosition;
  const POINT offset = WorkspaceOffset(normal);
  return Placement{normal.left + offset.x, normal.top + offset.y, normal.right - normal.left,
                   normal.bottom - normal.top};
}

void Win32FormWindow::SetState(WindowState state) {
  state_ = state;
  if (hwnd_ != nullptr && IsWindowVisible(hwnd_)) ShowWindow(hwnd_, ShowCommandOf(state));
}

WindowState Win32FormWindow::State() const {
  if (hwnd_ == nullptr || !IsWindowVisible(hwnd_)) return state_;
  if (IsIconic(hwnd_)) return WindowState::Minimized;
  if (IsZoomed(hwnd_)) return WindowState::Maximized;
  return WindowState::Normal;
}

Size Win32FormWindow::ClientSize() const {
  if (hwnd_ == nullptr || IsIconic(hwnd_)) return Size{0, 0};
  RECT client;
  GetClientRect(hwnd_, &client);
  return Size{client.right - client.left, client.bottom - client.top};
}

}  // namespace kovarine::platform
