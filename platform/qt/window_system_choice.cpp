/*
 * Plain functions of the session's variables and Qt's platform name, keeping no state and calling
 * nothing in Qt.
 */
#include "platform/qt/window_system_choice.h"

namespace kovarine::platform {
namespace {

// A prefix test, so "wayland-egl" counts too; a shorter name just compares unequal.
bool IsWayland(std::string_view platformName) { return platformName.substr(0, 7) == "wayland"; }

}  // namespace

std::string ChosenPlatform(const SessionEnvironment& session) {
  // Without DISPLAY there is no X server to name, and xcb could not connect.
  if (!session.qpaPlatform.empty() || session.waylandDisplay.empty() || session.display.empty()) return {};
  return "xcb";
}

std::string WindowSystemNote(const SessionEnvironment& session, std::string_view platformName) {
  if (session.waylandDisplay.empty()) return {};
  std::string note = "Wayland session: running on ";
  if (IsWayland(platformName)) {
    return note + "Wayland itself (" + std::string(platformName) +
           "): the window can neither place itself nor stay on top, and its place and size are not saved";
  }
  if (platformName == "xcb") return note + "its X server (xcb)";
  return note + std::string(platformName);
}

bool ReportsPlacement(std::string_view platformName) { return !IsWayland(platformName); }

}  // namespace kovarine::platform
