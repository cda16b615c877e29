// Where the main window opens: the restored placement the settings give, kept reachable on the
// monitors the desktop has now.
#pragma once

#include <vector>

#include "platform/form.h"
#include "platform/services.h"
#include "settings/settings.h"

namespace kovarine {

// Both take the monitors as platform::MonitorList makes any report of them (as
// Services::Monitors gives them): the primary first, 1024 × 768 at 0, 0 for none.

// The screen the defaults are computed for: the primary monitor's bounds, with the default
// window's outer size (Window::FramedSize of the main window's client area).
ScreenSize DefaultScreen(const std::vector<platform::Monitor>& monitors, platform::Size defaultWindow);

// The restored window's outer placement from the settings' Left, Top, Width and Height, on the
// monitors as they are now. The settings file is not range-checked, so:
// - the window is on the monitor whose work area shows most of it, or, where none shows any of
//   it, on the monitor whose work area is nearest;
// - a width or height of 0 or less, or one larger than that monitor's work area, takes the
//   default size (both of its values): no window larger than the place windows go in is built;
// - a window of which no pixel lies in any monitor's work area (a monitor since unplugged, a
//   hand-edited file) takes the default place, centred on the primary monitor, and there the
//   default size when it does not fit the primary's work area.
// Anything else, a window partly outside the work areas or across two monitors included, stays
// where the file puts it. defaultWindow: the default window's outer size, as DefaultScreen takes it.
platform::Placement PlacementFromSettings(const Settings& settings, const std::vector<platform::Monitor>& monitors,
                                          platform::Size defaultWindow);

}  // namespace kovarine
