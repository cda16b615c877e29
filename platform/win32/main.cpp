// Kovarine.exe [BILLING_FILE [SETTINGS]]: the meter on Win32 and GDI.
// The core's headers come first: <windows.h> defines macros (near, far) that are plain names there.
#include "app/command_line.h"
#include "app/fom_main.h"
#include "base/guarded_run.h"
#include "billing/read_ahead.h"
#include "platform/clock.h"
#include "platform/random_source.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_command_line.h"
#include "platform/win32/win32_form_window.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/windows_api.h"

#include <objbase.h>

namespace {

int Meter() {
  using namespace kovarine;
  // The billing file is read on a thread of its own while the window system starts; the form's
  // first load takes the text when the files are still as that read found them.
  const std::string arguments = platform::ToUtf8(platform::ArgumentTextOf(GetCommandLineW()));
  BeginReadAhead(SplitCommandLine(arguments).billingPath);
  // The tool-tip control of the canvas.
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);
  // COM for the pictures' accessible objects, which WM_GETOBJECT hands to screen readers
  // (LresultFromObject marshals them).
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  platform::DefaultRandomSource random;
  fomMain form(arguments, platform::Now(), random, platform::RealFileAccess(), &platform::SystemClock());
  platform::Win32Services services;
  platform::Win32FormWindow window(form, services);
  services.SetMainWindow(&window);
  if (!window.LoadForm()) return form.programEnd() == ProgramEnd::NoArguments ? 0 : 1;
  window.ShowAsPlaced();
  services.SetMainLoopRunning(true);

  MSG message{};
  BOOL got = 0;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  // WM_QUIT's code: 0 after the window was closed, 1 after the program ended at once.
  return got == 0 ? static_cast<int>(message.wParam) : 1;
}

}  // namespace

// An exception that leaves the meter is shown in a message box; the status is then 1.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return kovarine::RunGuarded(Meter, [](const std::string& what) {
    MessageBoxW(nullptr, kovarine::platform::ToWide(what).c_str(), L"Kovarine", MB_OK | MB_ICONERROR | MB_TOPMOST);
  });
}
