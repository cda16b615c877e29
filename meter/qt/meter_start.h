// The meter's start on Qt Widgets, as the program, its start-up benchmark, the screenshot tool
// and the end-to-end tests all make it: the application's name, font and icon, the main form
// with its services and window, Load, and the window shown as placed. A caller keeps only what
// differs (the arguments, the present, a clock, what it does once the window is up).
#pragma once

#include <string>
#include <vector>

#include "app/fom_main.h"
#include "base/date.h"
#include "platform/clock.h"
#include "platform/file_access.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_services.h"
#include "platform/random_source.h"

namespace kovarine {

class MeterStart {
 public:
  // A QApplication must exist. Names the application "Kovarine", gives its menus, tool tips and
  // message boxes the meter's face (saying on standard error, once, when that face is missing)
  // and its windows the program's icon; then makes the form, its services and its window,
  // hidden. clock: the present while the window is open; without it the present stays at `now`.
  MeterStart(ProgramArguments arguments, Date now, platform::RandomSource& random,
             platform::FileAccess& files = platform::RealFileAccess(), platform::Clock* clock = nullptr);
  // The same from one argument text, split as on Windows (the tests' and tools' form).
  MeterStart(std::string_view argumentText, Date now, platform::RandomSource& random,
             platform::FileAccess& files = platform::RealFileAccess(), platform::Clock* clock = nullptr)
      : MeterStart(ArgumentsFromText(argumentText), now, random, files, clock) {}

  // The arguments after the program's name as the system handed them to main, bytes kept
  // (ArgumentsFromList). Qt is given none of them: its own options (-reverse, -style, ...) would
  // take a billing file of that name away; they are set through the environment.
  static ProgramArguments ArgumentsOfProcess(int argc, const char* const* argv);
  // Begins reading the billing file the arguments name on a thread of its own (before the
  // QApplication exists), for the form's first load to take while Qt starts
  // (billing/read_ahead.h).
  static void ReadAhead(const ProgramArguments& arguments);

  // Runs the form's Load and, when it succeeds, shows the window as placed; false when the form
  // ends without showing it.
  bool Start();
  // The program's exit status after a Start that returned false (kovarine::FailedStartStatus).
  int FailedStartStatus() const;
  // Runs the program's event loop until the main window has closed or EndProgram; its status.
  int Exec();

  fomMain& form() { return form_; }
  const fomMain& form() const { return form_; }
  platform::QtServices& services() { return services_; }
  platform::QtFormWindow& window() { return window_; }
  const platform::QtFormWindow& window() const { return window_; }

 private:
  fomMain form_;
  platform::QtServices services_;
  platform::QtFormWindow window_;
};

}  // namespace kovarine
