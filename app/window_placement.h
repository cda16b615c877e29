// Where the main window opens: the restored placement the settings give, kept wholly on the work
// areas of the monitors the desktop has now.
#pragma once

#include <vector>

#include "platform/form.h"
#include "platform/services.h"
#include "settings/settings.h"

namespace kovarine {

// Each takes the monitors as platform::MonitorList makes any report of them (as
// Services::Monitors gives them): the primary first, 1024 × 768 at 0, 0 for none.

// The screen the defaults are computed for: the primary monitor's work area (a panel or a dock
// reserves the rest), with the default window's outer size (Window::FramedSize of the main
// window's client area).
ScreenSize DefaultScreen(const std::vector<platform::Monitor>& monitors, platform::Size defaultWindow);

// A restored window's outer placement kept on the monitors as they are now:
// - its monitor is the one whose work area shows most of it, or the primary where none shows any
//   of it;
// - a width or height of 0 or less, or one larger than that monitor's work area, takes the
//   default size (both of its values): no window larger than the place windows go in is built;
// - a window of which any pixel lies outside every work area (partly off the desktop, under a
//   panel, on a monitor since unplugged, a hand-edited file) is moved the shortest way into its
//   monitor's work area, so that it lies wholly inside it.
// Anything else, a window across two monitors' work areas included, stays where it is.
// defaultWindow: the default window's outer size, as DefaultScreen takes it.
platform::Placement PlacementOnMonitors(platform::Placement placement, const std::vector<platform::Monitor>& monitors,
                                        platform::Size defaultWindow);

// The restored window's outer placement from the settings' Left, Top, Width and Height, which
// the settings file does not range-check: PlacementOnMonitors of them.
platform::Placement PlacementFromSettings(const Settings& settings, const std::vector<platform::Monitor>& monitors,
                                          platform::Size defaultWindow);

}  // namespace kovarine
