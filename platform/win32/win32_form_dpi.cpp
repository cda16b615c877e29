// Win32FormWindow at the density of its monitor: per-monitor DPI awareness.
#include "platform/scale.h"
#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_form_window.h"

namespace kovarine::platform {

void Win32FormWindow::AdoptMonitorDpi() {
  // Made for the system's density, on a monitor of another: the monitor's from the start.
  const UINT windowDpi = DpiOfWindow(hwnd_);
  if (hwnd_ == nullptr || windowDpi == dpi_) return;
  RECT outer{0, 0, ScalePixels(design_.clientWidth, ScaleOfDpi(windowDpi)),
             ScalePixels(design_.clientHeight, ScaleOfDpi(windowDpi))};
  AdjustWindowRectForDpi(outer, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)),
                         static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)), windowDpi);
  ChangeDpi(windowDpi, nullptr);
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormWindow::ChangeDpi(UINT dpi, const RECT* suggested) {
  const bool changed = dpi != 0 && dpi != dpi_;
  if (changed) {
    dpi_ = dpi;
    // Parents come before their children in a design.
    for (const ControlDesign& control : design_.controls) pictures_.at(control.id)->ChangeDpi(dpi_);
    if (built_) form_.ScaleChanged();
  }
  if (suggested != nullptr) {
    // Windows suggests the window's size in design pixels at the new density; WM_SIZE follows.
    SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (changed && built_) life_.Resize();
}

}  // namespace kovarine::platform
