// Which of Qt's window systems the meter runs on in a Wayland session, and the line that says so.
// On Wayland itself a client can neither place its window nor keep it on top, and never learns
// where the window is: where the session has an X server too (Xwayland, DISPLAY set), the meter
// runs on that (Qt's xcb platform) instead.
#pragma once

#include <string>
#include <string_view>

namespace kovarine::platform {

// The session as the environment gives it: each value empty when its variable is unset.
struct SessionEnvironment {
  std::string qpaPlatform;     // QT_QPA_PLATFORM: the user's own choice, kept as it is
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string display;         // DISPLAY
};

// The platform to ask Qt for: "xcb" in a Wayland session with an X server, unless the user chose
// one; empty for Qt's own choice.
std::string ChosenPlatform(const SessionEnvironment& session);

// The line for standard error once Qt runs on `platformName` (QGuiApplication::platformName):
// which window system the meter runs on in a Wayland session, and, natively on Wayland, that its
// place and size are not saved; empty outside a Wayland session.
std::string WindowSystemNote(const SessionEnvironment& session, std::string_view platformName);

// Whether a window on this Qt platform can learn where it is and how large its frame is (not on
// Wayland).
bool ReportsPlacement(std::string_view platformName);

}  // namespace kovarine::platform
