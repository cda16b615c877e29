// first_paint_win32.exe BILLING_FILE | --bare: the Windows program's start as Kovarine.exe makes
// it (read ahead, MeterStart), or a bare window of the meter's size with one Japanese label, up
// to the end of its first paint; then the process ends at once. scripts/bench-views times both
// as whole processes under the same Wine, from the start of `wine` to the process's exit.
// The core's headers come first: <windows.h> defines macros (near, far) that are plain names there.
#include "app/command_line.h"
#include "billing/read_ahead.h"
#include "platform/clock.h"
#include "platform/random_source.h"

#include "meter/win32/meter_start.h"
#include "platform/win32/windows_api.h"

#include <objbase.h>

#include <cwchar>

namespace {

// Paints what waits to be painted in every window of this thread, then ends the process.
[[noreturn]] void PaintAndEnd() {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        UpdateWindow(window);
        return TRUE;
      },
      0);
  ExitProcess(0);
}

int Bare() {
  WNDCLASSW bare{};
  bare.lpfnWndProc = DefWindowProcW;
  bare.hInstance = GetModuleHandleW(nullptr);
  bare.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  bare.lpszClassName = L"KovarineBenchBareWindow";
  if (RegisterClassW(&bare) == 0) return 1;
  const HWND window = CreateWindowExW(0, L"KovarineBenchBareWindow", L"Kovarine", WS_OVERLAPPEDWINDOW, 100, 100, 338,
                                      112, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  const HWND label = CreateWindowExW(0, L"STATIC", L"年間ｱｸｾｽ量ｸﾞﾗﾌ", WS_CHILD | WS_VISIBLE, 8, 8, 200, 20, window,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr || label == nullptr) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(label);
  PaintAndEnd();
}

int Meter() {
  using namespace kovarine;
  const std::string arguments = MeterStart::ArgumentsOfProcess();
  BeginReadAhead(SplitCommandLine(arguments).billingPath);
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  static_cast<void>(com);
  platform::DefaultRandomSource random;
  MeterStart meter(arguments, platform::Now(), random, platform::RealFileAccess(), &platform::SystemClock());
  if (!meter.Start()) return 1;
  PaintAndEnd();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  return std::wcsstr(commandLine, L"--bare") != nullptr ? Bare() : Meter();
}
