#include "meter/win32/meter_start.h"

#include <utility>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_command_line.h"
#include "platform/win32/windows_api.h"
#include "resources/win32/resource_ids.h"

namespace kovarine {
namespace {

// The tool-tip control of the canvas, once per process (the end-to-end tests start many meters).
void RegisterCommonControls() {
  static const bool done = [] {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES;
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)done;
}

}  // namespace

MeterStart::MeterStart(std::string argumentText, Date now, platform::RandomSource& random,
                       platform::FileAccess& files, platform::Clock* clock)
    : form_((RegisterCommonControls(), std::move(argumentText)), now, random, files, clock) {
  // The window is made with the icon: the services name it first.
  services_.SetProgramIcon(KOVARINE_ICON_ID);
  window_ = std::make_unique<platform::Win32FormWindow>(form_, services_);
  services_.SetMainWindow(window_.get());
}

std::string MeterStart::ArgumentsOfProcess() { return platform::ToUtf8(platform::ArgumentTextOf(GetCommandLineW())); }

bool MeterStart::Start() {
  if (!window_->LoadForm()) return false;
  window_->ShowAsPlaced();
  return true;
}

int MeterStart::FailedStartStatus() const { return kovarine::FailedStartStatus(form_.programEnd()); }

int MeterStart::Exec() {
  services_.SetMainLoopRunning(true);
  MSG message{};
  BOOL got = 0;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  services_.SetMainLoopRunning(false);
  // WM_QUIT's code: 0 after the window was closed, 1 after the program ended at once.
  return got == 0 ? static_cast<int>(message.wParam) : 1;
}

}  // namespace kovarine
