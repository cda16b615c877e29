/*
 * Answers density questions through user32 calls looked up by name at run time, so the program
 * still starts on a Windows that lacks them. Each lookup is kept in a function-local static, found
 * or not. Density falls back in steps: the window's, the system's, the screen's, then kDesignDpi.
 */
#include "platform/win32/win32_dpi.h"

namespace kovarine::platform {
namespace {

// A function of user32 by name, or null where this Windows lacks it.
template <typename Function>
Function User32(const char* name) {
  static const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // GetProcAddress hands out a generic function pointer; the name fixes its real type.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

UINT ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  // Never 0, even without a screen context, so a scale derived from it is never 0 either.
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

UINT DpiOfWindow(HWND hwnd) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = User32<GetDpiForWindowFunction>("GetDpiForWindow");
  if (getDpiForWindow != nullptr && hwnd != nullptr) {
    const UINT dpi = getDpiForWindow(hwnd);
    // GetDpiForWindow answers 0 for an invalid window; the system's density then stands in.
    if (dpi > 0) return dpi;
  }
  return SystemDpi();
}

UINT SystemDpi() {
  using GetDpiForSystemFunction = UINT(WINAPI*)();
  static const auto getDpiForSystem = User32<GetDpiForSystemFunction>("GetDpiForSystem");
  if (getDpiForSystem != nullptr) {
    const UINT dpi = getDpiForSystem();
    if (dpi > 0) return dpi;
  }
  return ScreenDpi();
}

int SystemMetricForDpi(int index, UINT dpi) {
  using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
  static const auto getSystemMetricsForDpi = User32<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
  // The fallback ignores `dpi`: its metric is not scaled to the density asked for.
  return getSystemMetricsForDpi != nullptr ? getSystemMetricsForDpi(index, dpi) : GetSystemMetrics(index);
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi) {
  using AdjustFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = User32<AdjustFunction>("AdjustWindowRectExForDpi");
  if (adjust != nullptr && adjust(&rect, style, FALSE, exStyle, dpi)) return;
  // Also reached when the newer call fails; FALSE in both means the window has no menu bar.
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

}  // namespace kovarine::platform
