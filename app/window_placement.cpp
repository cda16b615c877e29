#include "app/window_placement.h"

#include <algorithm>
#include <cstdint>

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

Span Horizontal(const platform::Placement& p) { return {p.left, std::int64_t{p.left} + std::max(p.width, 0)}; }
Span Vertical(const platform::Placement& p) { return {p.top, std::int64_t{p.top} + std::max(p.height, 0)}; }
Span Horizontal(const platform::ScreenRect& r) { return {r.left, std::int64_t{r.left} + r.width}; }
Span Vertical(const platform::ScreenRect& r) { return {r.top, std::int64_t{r.top} + r.height}; }

bool FitsIn(const platform::Placement& placement, const platform::ScreenRect& area) {
  return placement.width > 0 && placement.height > 0 && placement.width <= area.width &&
         placement.height <= area.height;
}

// The monitor a window is on: most of its pixels in the work area, else the primary. Ties go to
// the earlier monitor, the primary first.
const platform::Monitor& MonitorOf(const platform::Placement& placement,
                                   const std::vector<platform::Monitor>& monitors) {
  const platform::Monitor* best = &monitors.front();
  double bestShown = 0;
  for (const platform::Monitor& monitor : monitors) {
    const std::int64_t across = Overlap(Horizontal(placement), Horizontal(monitor.workArea));
    const std::int64_t down = Overlap(Vertical(placement), Vertical(monitor.workArea));
    if (across <= 0 || down <= 0) continue;
    // Each factor is below 2^33: the product may not fit 64 bits, its double does.
    const double shownArea = static_cast<double>(across) * static_cast<double>(down);
    if (shownArea > bestShown) {
      best = &monitor;
      bestShown = shownArea;
    }
  }
  return *best;
}

// The edges of a span and those of the work areas that fall inside it, in order.
template <typename Side>
std::vector<std::int64_t> Cuts(Span span, const std::vector<platform::Monitor>& monitors, Side side) {
  std::vector<std::int64_t> cuts{span.begin, span.end};
  for (const platform::Monitor& monitor : monitors) {
    for (const std::int64_t edge : {side(monitor.workArea).begin, side(monitor.workArea).end}) {
      if (edge > span.begin && edge < span.end) cuts.push_back(edge);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

// Whether every pixel of the window lies in some work area: cut at every work area's edges, the
// window falls into pieces of which each lies wholly inside a work area or wholly outside it.
bool WhollyShown(const platform::Placement& placement, const std::vector<platform::Monitor>& monitors) {
  const Span across = Horizontal(placement);
  const Span down = Vertical(placement);
  if (across.begin == across.end || down.begin == down.end) return false;
  const std::vector<std::int64_t> xs = Cuts(across, monitors, [](const auto& r) { return Horizontal(r); });
  const std::vector<std::int64_t> ys = Cuts(down, monitors, [](const auto& r) { return Vertical(r); });
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      const bool inside = std::any_of(monitors.begin(), monitors.end(), [&](const platform::Monitor& monitor) {
        const Span x = Horizontal(monitor.workArea);
        const Span y = Vertical(monitor.workArea);
        return x.begin <= xs[i] && xs[i + 1] <= x.end && y.begin <= ys[j] && ys[j + 1] <= y.end;
      });
      if (!inside) return false;
    }
  }
  return true;
}

// The nearest edge that puts a span of this length inside the area's span.
int Within(int begin, int length, Span area) {
  return static_cast<int>(std::clamp<std::int64_t>(begin, area.begin, area.end - length));
}

}  // namespace

ScreenSize DefaultScreen(const std::vector<platform::Monitor>& reported, platform::Size defaultWindow) {
  const platform::ScreenRect area = platform::MonitorList(reported).front().workArea;
  return ScreenSize{area.width, area.height, defaultWindow, area.left, area.top};
}

platform::Placement PlacementOnMonitors(platform::Placement placement, const std::vector<platform::Monitor>& reported,
                                        platform::Size defaultWindow) {
  const std::vector<platform::Monitor> monitors = platform::MonitorList(reported);
  const platform::ScreenRect area = MonitorOf(placement, monitors).workArea;
  if (!FitsIn(placement, area)) {
    Settings defaults{};
    RegDatInit(defaults, DefaultScreen(monitors, defaultWindow));
    placement.width = defaults.Width;
    placement.height = defaults.Height;
    // The design's size may not fit a small work area either: it is kept, its corner inside.
  }
  if (!WhollyShown(placement, monitors)) {
    placement.left = Within(placement.left, std::min(placement.width, area.width), Horizontal(area));
    placement.top = Within(placement.top, std::min(placement.height, area.height), Vertical(area));
  }
  return placement;
}

platform::Placement PlacementFromSettings(const Settings& settings, const std::vector<platform::Monitor>& monitors,
                                          platform::Size defaultWindow) {
  return PlacementOnMonitors(platform::Placement{settings.Left, settings.Top, settings.Width, settings.Height},
                             monitors, defaultWindow);
}

}  // namespace kovarine
