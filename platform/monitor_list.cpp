/*
 * Drops sizeless monitors while clipping the work areas of the rest, then moves the primary to the
 * front and rewrites the flags to match.
 */
#include "platform/monitor_list.h"

#include <algorithm>
#include <cstdint>

namespace kovarine::platform {
namespace {

ScreenRect Clipped(const ScreenRect& area, const ScreenRect& bounds) {
  // Summing in 64 bits keeps left + width from overflowing int. Bounds of 0 to 1920 and a work
  // area at 1900, 100 wide, give 1900 to 1920: a width of 20.
  const std::int64_t left = std::max(area.left, bounds.left);
  const std::int64_t top = std::max(area.top, bounds.top);
  const std::int64_t right = std::min(std::int64_t{area.left} + area.width, std::int64_t{bounds.left} + bounds.width);
  const std::int64_t bottom = std::min(std::int64_t{area.top} + area.height, std::int64_t{bounds.top} + bounds.height);
  if (right <= left || bottom <= top) return bounds;
  return ScreenRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                    static_cast<int>(bottom - top)};
}

}  // namespace

std::vector<Monitor> MonitorList(const std::vector<Monitor>& reported) {
  std::vector<Monitor> monitors;
  for (const Monitor& monitor : reported) {
    if (monitor.bounds.width <= 0 || monitor.bounds.height <= 0) continue;
    monitors.push_back(Monitor{monitor.bounds, Clipped(monitor.workArea, monitor.bounds), monitor.primary});
  }
  if (monitors.empty()) return {Monitor{{0, 0, 1024, 768}, {0, 0, 1024, 768}, true}};
  auto primary = std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
  if (primary == monitors.end()) primary = monitors.begin();
  // Only the range up to the primary turns, so the others keep their order: A, B, C, D with C
  // primary becomes C, A, B, D.
  std::rotate(monitors.begin(), primary, primary + 1);
  for (Monitor& monitor : monitors) monitor.primary = false;
  monitors.front().primary = true;
  return monitors;
}

}  // namespace kovarine::platform
