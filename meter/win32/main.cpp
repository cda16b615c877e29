// Kovarine.exe [BILLING_FILE [SETTINGS]]: the meter on Win32 and GDI.
// The core's headers come first: <windows.h> defines macros (near, far) that are plain names there.
#include "app/command_line.h"
#include "base/guarded_run.h"
#include "billing/read_ahead.h"
#include "platform/clock.h"
#include "platform/random_source.h"

#include "meter/win32/meter_start.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

#include <objbase.h>

namespace {

int Meter() {
  using namespace kovarine;
  // The billing file is read on a thread of its own while the window system starts; the form's
  // first load takes the text when the files are still as that read found them.
  const std::string arguments = MeterStart::ArgumentsOfProcess();
  BeginReadAhead(SplitCommandLine(arguments).billingPath);
  // COM for the pictures' accessible objects, which WM_GETOBJECT hands to screen readers
  // (LresultFromObject marshals them).
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int status = 1;
  {
    platform::DefaultRandomSource random;
    MeterStart meter(arguments, platform::Now(), random, platform::RealFileAccess(),
                               &platform::SystemClock());
    status = meter.Start() ? meter.Exec() : meter.FailedStartStatus();
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return status;
}

}  // namespace

// An exception that leaves the meter is shown in a message box; the status is then 1.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return kovarine::RunGuarded(Meter, [](const std::string& what) {
    MessageBoxW(nullptr, kovarine::platform::ToWide(what).c_str(), L"Kovarine", MB_OK | MB_ICONERROR | MB_TOPMOST);
  });
}
