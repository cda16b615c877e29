// Where the main window opens: the restored placement the settings give, kept reachable.
#pragma once

#include "platform/form.h"
#include "platform/services.h"
#include "settings/settings.h"

namespace kovarine {

// The restored window's outer placement from the settings' Left, Top, Width and Height. The
// settings file is not range-checked, so:
// - a width or height of 0 or less, or one larger than the work area's, takes the default size
//   (both of its values): no window larger than the place windows go in is ever built;
// - a window of which no pixel lies in the work area (a screen since made smaller, a
//   hand-edited file) takes the default place, that of the defaults on this screen.
// Anything else, a window partly outside the work area included, stays where the file puts it.
// placementScale: the window's Placement coordinates per design pixel (Window::PlacementScale), in
// which the default size is the design's.
platform::Placement PlacementFromSettings(const Settings& settings, platform::Size screen,
                                          const platform::ScreenRect& workArea, double placementScale = 1.0);

}  // namespace kovarine
