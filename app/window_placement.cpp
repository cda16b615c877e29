#include "app/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/monitor_list.h"

namespace kovarine {
namespace {

// Edges and areas in 64 bits: a 32-bit edge plus a 32-bit size does not overflow.
struct Span {
  std::int64_t begin;
  std::int64_t end;
};

// How far two spans overlap (positive) or how far apart they lie (negative, or 0 when they touch).
std::int64_t Overlap(Span a, Span b) { return std::min(a.end, b.end) - std::max(a.begin, b.begin); }

Span Horizontal(const platform::Placement& p) { return {p.left, std::int64_t{p.left} + p.width}; }
Span Vertical(const platform::Placement& p) { return {p.top, std::int64_t{p.top} + p.height}; }
Span Horizontal(const platform::ScreenRect& r) { return {r.left, std::int64_t{r.left} + r.width}; }
Span Vertical(const platform::ScreenRect& r) { return {r.top, std::int64_t{r.top} + r.height}; }

// Whether a window at this place and size has at least one pixel in the area.
bool Overlaps(const platform::Placement& placement, const platform::ScreenRect& area) {
  return Overlap(Horizontal(placement), Horizontal(area)) > 0 && Overlap(Vertical(placement), Vertical(area)) > 0;
}

bool FitsIn(const platform::Placement& placement, const platform::ScreenRect& area) {
  return placement.width > 0 && placement.height > 0 && placement.width <= area.width &&
         placement.height <= area.height;
}

// The monitor a window is on: most of its pixels in the work area, else the work area nearest
// (the squared gap between the rectangles; a window of no size counts as its corner). Ties go to
// the earlier monitor, the primary first.
const platform::Monitor& MonitorOf(const platform::Placement& placement,
                                   const std::vector<platform::Monitor>& monitors) {
  platform::Placement corner = placement;
  corner.width = std::max(corner.width, 0);
  corner.height = std::max(corner.height, 0);
  const platform::Monitor* best = &monitors.front();
  double bestShown = 0;
  double bestGap = std::numeric_limits<double>::infinity();
  for (const platform::Monitor& monitor : monitors) {
    const std::int64_t across = Overlap(Horizontal(corner), Horizontal(monitor.workArea));
    const std::int64_t down = Overlap(Vertical(corner), Vertical(monitor.workArea));
    if (across > 0 && down > 0) {
      // Each factor is below 2^33: the product may not fit 64 bits, its double does.
      const double shownArea = static_cast<double>(across) * static_cast<double>(down);
      if (shownArea > bestShown) {
        best = &monitor;
        bestShown = shownArea;
      }
      continue;
    }
    if (bestShown > 0) continue;
    const double gapAcross = static_cast<double>(std::max<std::int64_t>(0, -across));
    const double gapDown = static_cast<double>(std::max<std::int64_t>(0, -down));
    const double gap = gapAcross * gapAcross + gapDown * gapDown;
    if (gap < bestGap) {
      best = &monitor;
      bestGap = gap;
    }
  }
  return *best;
}

}  // namespace

ScreenSize DefaultScreen(const std::vector<platform::Monitor>& reported, platform::Size defaultWindow) {
  const platform::ScreenRect bounds = platform::MonitorList(reported).front().bounds;
  return ScreenSize{bounds.width, bounds.height, defaultWindow, bounds.left, bounds.top};
}

platform::Placement PlacementFromSettings(const Settings& settings, const std::vector<platform::Monitor>& reported,
                                          platform::Size defaultWindow) {
  platform::Placement placement{settings.Left, settings.Top, settings.Width, settings.Height};
  const std::vector<platform::Monitor> monitors = platform::MonitorList(reported);
  const platform::Monitor& primary = monitors.front();
  Settings defaults{};
  RegDatInit(defaults, DefaultScreen(monitors, defaultWindow));
  if (!FitsIn(placement, MonitorOf(placement, monitors).workArea)) {
    placement.width = defaults.Width;
    placement.height = defaults.Height;
  }
  const bool shown = std::any_of(monitors.begin(), monitors.end(), [&placement](const platform::Monitor& monitor) {
    return Overlaps(placement, monitor.workArea);
  });
  if (!shown) {
    placement.left = defaults.Left;
    placement.top = defaults.Top;
    if (!FitsIn(placement, primary.workArea)) {
      placement.width = defaults.Width;
      placement.height = defaults.Height;
    }
  }
  return placement;
}

}  // namespace kovarine
