// The display density a per-monitor DPI-aware window is drawn at, through the calls of
// Windows 10 (1607) where they exist and the screen's logical pixels per inch where not (Windows 7
// and 8 without per-monitor awareness, or a system that scales the program itself).
#pragma once

#include "platform/win32/windows_api.h"

namespace kovarine::platform {

inline constexpr UINT kDesignDpi = 96;

// The dots per inch of the monitor the window is on (GetDpiForWindow), else the system's.
UINT DpiOfWindow(HWND hwnd);
// The dots per inch new windows are made for (GetDpiForSystem), else the screen's LOGPIXELSX.
UINT SystemDpi();
// GetSystemMetricsForDpi, else GetSystemMetrics.
int SystemMetricForDpi(int index, UINT dpi);
// AdjustWindowRectExForDpi, else AdjustWindowRectEx.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi);
// Display pixels per design pixel: dpi ÷ 96.
inline double ScaleOfDpi(UINT dpi) { return static_cast<double>(dpi) / kDesignDpi; }

}  // namespace kovarine::platform
