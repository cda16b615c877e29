// The window class name of a window, for the tools that look at the meter's windows.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace kovarine::tools {

// Names longer than 63 characters are cut; no class of the meter's is.
inline std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

}  // namespace kovarine::tools
