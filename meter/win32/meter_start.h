// The meter's start on Win32, as the program, its window benchmark and the end-to-end tests all
// make it: the common controls registered (the canvas's tool tip), the main form with its
// services and window, hidden, Load, and the window shown as placed. A caller keeps only what
// differs (the arguments, the present, a clock, what it does once the window is up).
#pragma once

// The core's headers come before <windows.h>, whose macros (near, far) are plain names there.
#include "app/fom_main.h"
#include "base/date.h"
#include "platform/clock.h"
#include "platform/file_access.h"
#include "platform/random_source.h"

#include <memory>
#include <string>

#include "platform/win32/win32_form_window.h"
#include "platform/win32/win32_services.h"

namespace kovarine {

class MeterStart {
 public:
  // clock: the present while the window is open; without it the present stays at `now`.
  MeterStart(std::string argumentText, Date now, platform::RandomSource& random,
             platform::FileAccess& files = platform::RealFileAccess(), platform::Clock* clock = nullptr);
  MeterStart(const MeterStart&) = delete;
  MeterStart& operator=(const MeterStart&) = delete;

  // The process's argument text (GetCommandLineW less the program's name) in the form fomMain
  // reads, UTF-8.
  static std::string ArgumentsOfProcess();

  // Runs the form's Load and, when it succeeds, shows the window as placed; false when the form
  // ends without showing it.
  bool Start();
  // The program's exit status after a Start that returned false (kovarine::FailedStartStatus).
  int FailedStartStatus() const;
  // Runs the thread's message loop until the main window has closed (0) or EndProgram (1).
  int Exec();

  fomMain& form() { return form_; }
  const fomMain& form() const { return form_; }
  platform::Win32Services& services() { return services_; }
  platform::Win32FormWindow& window() { return *window_; }
  const platform::Win32FormWindow& window() const { return *window_; }

 private:
  fomMain form_;
  platform::Win32Services services_;
  std::unique_ptr<platform::Win32FormWindow> window_;
};

}  // namespace kovarine
