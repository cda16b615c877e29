// kovarine-win32-display-mode WIDTH HEIGHT: gives the primary display that mode for the session
// (ChangeDisplaySettingsExW without CDS_UPDATEREGISTRY), as the display settings do. The system
// then sends WM_DISPLAYCHANGE to every top-level window. Under Wine's X11 driver with RandR this
// sets the X screen's size (an X server that offers the mode, such as Xephyr -resizeable); a
// size changed on the X server itself reaches Wine's monitor list but no window. Exit status 0
// when the mode was set, 1 otherwise, with the result code on standard error.
#include <cstdio>
#include <cwchar>

#include "platform/win32/windows_api.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: kovarine-win32-display-mode WIDTH HEIGHT\n", stderr);
    return 2;
  }
  DEVMODEW mode{};
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10));
  mode.dmPelsHeight = static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10));
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  const LONG result = ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr);
  if (result == DISP_CHANGE_SUCCESSFUL) return 0;
  std::fprintf(stderr, "ChangeDisplaySettingsExW: %ld\n", result);
  return 1;
}
