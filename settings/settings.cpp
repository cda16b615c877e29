#include "settings/settings.h"

#include "base/rounding.h"

namespace kovarine {
namespace {

std::int32_t CentredEdge(int screenEdge, int screenExtent, std::int32_t windowExtent) {
  const double edge =
      static_cast<double>(screenEdge) + (static_cast<double>(screenExtent) - static_cast<double>(windowExtent)) / 2.0;
  return RoundToInt32(edge).value_or(0);
}

}  // namespace

void RegDatInit(Settings& settings, ScreenSize screen) {
  settings.State = 0;
  settings.Width = screen.window.width;
  settings.Height = screen.window.height;
  settings.Left = CentredEdge(screen.left, screen.width, settings.Width);
  settings.Top = CentredEdge(screen.top, screen.height, settings.Height);
  settings.PosMode = 0;
  settings.AxisMode = 0;
  settings.AxisMins = kDefaultAxisMins;
  settings.AxisOver = true;
  settings.ViewMode = 1;
  settings.GrafType = 0;
}

}  // namespace kovarine
