// The data step of closing the main window: taking the window's placement and saving the settings.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/status.h"
#include "settings/settings.h"

namespace kovarine {

// The window as the closing step finds it: its state (0 normal, 1 minimized, 2 maximized) and
// the outer placement of the restored window in pixels, fractions allowed (the window system's
// units divided by the pixel size).
struct WindowPlacement {
  std::int32_t state;
  double left;
  double top;
  double width;
  double height;
};

// With an empty settings path does nothing and returns kDone. Otherwise stores the state and the
// placement rounded to whole pixels (an exact half to the even neighbour; a value that does not
// fit 32 bits leaves its field as it was) and writes the settings file; returns PutPara's status.
// The window closes whatever the result.
Status CloseCapture(Settings& settings, std::string_view settingsPath,
                    const WindowPlacement& placement);

}  // namespace kovarine
