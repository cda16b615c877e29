#include "app/window_placement.h"

#include <cstdint>

namespace kovarine {
namespace {

// Whether a window at this place and size has at least one pixel in the area. In 64 bits: a
// 32-bit edge plus a 32-bit size does not overflow.
bool Overlaps(const platform::Placement& placement, const platform::ScreenRect& area) {
  const std::int64_t left = placement.left;
  const std::int64_t top = placement.top;
  const std::int64_t areaLeft = area.left;
  const std::int64_t areaTop = area.top;
  return left < areaLeft + area.width && left + placement.width > areaLeft && top < areaTop + area.height &&
         top + placement.height > areaTop;
}

bool FitsIn(const platform::Placement& placement, const platform::ScreenRect& area) {
  return placement.width > 0 && placement.height > 0 && placement.width <= area.width &&
         placement.height <= area.height;
}

}  // namespace

platform::Placement PlacementFromSettings(const Settings& settings, platform::Size screen,
                                          const platform::ScreenRect& workArea, double placementScale) {
  Settings defaults{};
  RegDatInit(defaults, ScreenSize{screen.width, screen.height, placementScale});
  platform::Placement placement{settings.Left, settings.Top, settings.Width, settings.Height};
  if (!FitsIn(placement, workArea)) {
    placement.width = defaults.Width;
    placement.height = defaults.Height;
  }
  if (!Overlaps(placement, workArea)) {
    placement.left = defaults.Left;
    placement.top = defaults.Top;
  }
  return placement;
}

}  // namespace kovarine
