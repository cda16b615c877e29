// kovarine-win32-where OUT_FILE: writes one line per visible top-level window of the meter on the
// calling process's desktop, in screen pixels (left top right bottom, right and bottom
// exclusive), UTF-8:
//   form HWND L T R B CL CT CR CB CAPTION   a KovarineForm window and its client area
//   picture FORM ID L T R B                 a visible picture control's inner area (FORM: the
//                                           HWND of its form)
//   box L T R B CAPTION                     a message box (class #32770)
//   menu L T R B                            a popup menu or submenu (class #32768)
//   tip L T R B                             a tool tip that is shown (its text stays in its
//                                           own process)
//   monitor L T R B WL WT WR WB PRIMARY     a monitor and its work area (PRIMARY 1 or 0), first
//   foreground CLASS CAPTION                the foreground window, last
// The file is written whole under a temporary name and then renamed, so that a reader never sees
// half of it. Under Wine, run it on the virtual desktop of the program it looks at
// (wine explorer /desktop=NAME kovarine-win32-where.exe FILE); a process started there writes
// nothing to the caller's standard output.
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_form_window.h"
#include "platform/win32/win32_picture.h"
#include "platform/win32/windows_api.h"
#include "tools/win32_shots/class_name.h"
#include "tools/win32_shots/whole_file.h"

namespace {

using kovarine::platform::ToUtf8;
using kovarine::tools::ClassOf;
using kovarine::tools::TextOf;

std::string RectText(const RECT& rect) {
  return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right) + " " +
         std::to_string(rect.bottom);
}

std::string HandleText(HWND hwnd) { return std::to_string(reinterpret_cast<std::uintptr_t>(hwnd)); }

RECT ClientOnScreen(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  OffsetRect(&client, origin.x, origin.y);
  return client;
}

struct Listing {
  std::string text;
  HWND form = nullptr;
};

BOOL CALLBACK AddPicture(HWND hwnd, LPARAM context) {
  auto& listing = *reinterpret_cast<Listing*>(context);
  if (ClassOf(hwnd) != kovarine::platform::Win32Picture::kClassName || !IsWindowVisible(hwnd)) return TRUE;
  listing.text += "picture " + HandleText(listing.form) + " " + std::to_string(GetDlgCtrlID(hwnd)) + " " +
                  RectText(ClientOnScreen(hwnd)) + "\n";
  return TRUE;
}

BOOL CALLBACK AddWindow(HWND hwnd, LPARAM context) {
  auto& listing = *reinterpret_cast<Listing*>(context);
  if (!IsWindowVisible(hwnd)) return TRUE;
  const std::wstring className = ClassOf(hwnd);
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  if (className == kovarine::platform::Win32FormWindow::kClassName) {
    listing.text += "form " + HandleText(hwnd) + " " + RectText(outer) + " " + RectText(ClientOnScreen(hwnd)) + " " +
                    TextOf(hwnd) + "\n";
    listing.form = hwnd;
    EnumChildWindows(hwnd, &AddPicture, context);  // all descendants
  } else if (className == L"#32770") {
    listing.text += "box " + RectText(outer) + " " + TextOf(hwnd) + "\n";
  } else if (className == L"#32768") {
    listing.text += "menu " + RectText(outer) + "\n";
  } else if (className == TOOLTIPS_CLASSW) {
    listing.text += "tip " + RectText(outer) + "\n";
  }
  return TRUE;
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM context) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  reinterpret_cast<Listing*>(context)->text += "monitor " + RectText(info.rcMonitor) + " " + RectText(info.rcWork) +
                                               ((info.dwFlags & MONITORINFOF_PRIMARY) != 0 ? " 1\n" : " 0\n");
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: kovarine-win32-where OUT_FILE\n", stderr);
    return 2;
  }
  Listing listing;
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&listing));
  EnumWindows(&AddWindow, reinterpret_cast<LPARAM>(&listing));
  if (HWND foreground = GetForegroundWindow()) {
    listing.text += "foreground " + ToUtf8(ClassOf(foreground)) + " " + TextOf(foreground) + "\n";
  }
  return kovarine::tools::WriteWhole(argv[1], listing.text) ? 0 : 1;
}
