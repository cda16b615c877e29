// The window class name and the caption of a window, for the tools that look at the meter's
// windows.
#pragma once

#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace kovarine::tools {

// Names longer than 63 characters are cut; no class of the meter's is.
inline std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// The whole caption, UTF-8.
inline std::string TextOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return platform::ToUtf8(text);
}

}  // namespace kovarine::tools
