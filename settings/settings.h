// The eleven persistent settings of the main window and their defaults.
#pragma once

#include <cstdint>

#include "platform/form.h"

namespace kovarine {

// Size of the screen in pixels, as the window system reports it (the primary monitor's).
struct ScreenSize {
  int width;
  int height;
  // The default window's outer size in window coordinates: fomMain's client area (kMainClientWidth
  // × kMainClientHeight design pixels) in the frame the window puts around it
  // (platform::Window::FramedSize).
  platform::Size window;
  // The screen's top left corner on the desktop: the default place is centred on the screen.
  int left = 0;
  int top = 0;
};

// The settings kept in the settings file. Each field bears the name of its key in the file.
// The reader checks no ranges: a field holds whatever the file gave.
struct Settings {
  std::int32_t State;     // window state at closing: 0 normal, 1 minimized, 2 maximized
  std::int32_t Left;      // outer left edge of the restored window, screen pixels
  std::int32_t Top;       // outer top edge of the restored window, screen pixels
  std::int32_t Width;     // outer width of the restored window, frame included, pixels
  std::int32_t Height;    // outer height of the restored window, frame and caption included, pixels
  std::int32_t PosMode;   // 1: the monthly graph marks each data point; 0: no marks
  std::int32_t AxisMode;  // time axis: 0 automatic, 1 fit the plan, 2 fixed
  std::int32_t AxisMins;  // the fixed time-axis maximum, minutes (used in axis mode 2)
  bool AxisOver;          // a plan or fixed maximum below the data gives way to the automatic one
  std::int32_t ViewMode;  // 0 yearly access graph, 1 monthly cumulative graph
  std::int32_t GrafType;  // 0 flat style, 1 3-D style

  bool operator==(const Settings&) const = default;
};

// fomMain's client area, design pixels. The default window is that area in the window's frame
// (ScreenSize::window): 346 × 139 in a Windows sizable frame at 96 dpi.
inline constexpr std::int32_t kMainClientWidth = 338;
inline constexpr std::int32_t kMainClientHeight = 112;
inline constexpr std::int32_t kDefaultAxisMins = 180;  // minutes

// Sets all eleven fields to their defaults. The window has the screen's default window size and
// is centred on the screen: Left and Top are (screen size - window size) / 2, an exact half
// rounded to the even neighbour.
void RegDatInit(Settings& settings, ScreenSize screen);

}  // namespace kovarine
