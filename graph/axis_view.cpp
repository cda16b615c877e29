/*
 * Fits a graph's coordinate system to its maximum and draws the hour grid into it. AxisView sets
 * the scale first, measures a text line in that scale, and passes the height to ComputeGridSteps,
 * which spaces the labels so that they don't overlap.
 */
#include "graph/axis_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/rounding.h"

namespace kovarine {
namespace {

constexpr std::int64_t kHour = 60;

std::int64_t UpToWholeHour(std::int64_t minutes) {
  return minutes % kHour == 0 ? minutes : (minutes / kHour + 1) * kHour;
}

}  // namespace

GridSteps ComputeGridSteps(std::int32_t maxMinutes, double lineMinutes) {
  const double f = maxMinutes;
  double lines = lineMinutes > 0.0 ? std::floor(f / lineMinutes + 0.9) : 1.0;
  if (!(lines >= 1.0)) lines = 1.0;  // also NaN: a canvas too low for one line
  // The minutes each line must span, before rounding up to hours: F = 600 and K = 100 give 6
  // lines, step 100, label 120 and grid 60.
  const double step = RoundHalfEven(f / 60.0 / lines * 60.0);
  const std::int64_t label = std::max<std::int64_t>(UpToWholeHour(static_cast<std::int64_t>(step)), kHour);
  GridSteps steps;
  steps.label = label;
  steps.grid = label == kHour ? 30 : (label <= 360 ? 60 : label);
  return steps;
}

double AxisView(Canvas& canvas, int extent, double rightMargin, std::int32_t maxMinutes, const AxisMetrics& metrics) {
  const double f = maxMinutes;
  const double availWidth = std::max(metrics.availWidth, 1.0);
  const double viewHeight = std::max(metrics.viewHeight, 1.0);
  // y grows downwards, so o minutes lie at y = F − o; the extra height below F leaves room for
  // text under the zero line.
  canvas.SetScale(-(extent * 3.5 * metrics.textWidth / availWidth), -0.05 * f, extent + rightMargin,
                  f + 2.0 * f * metrics.textHeight / viewHeight);
  const double k = canvas.TextHeight("W");
  const GridSteps steps = ComputeGridSteps(maxMinutes, k);

  canvas.SetForeColor(kCyan);
  // The 64-bit counter can step past a maximum near INT32_MAX without overflowing.
  for (std::int64_t o = 0; o <= maxMinutes; o += steps.grid) {
    const double y = f - static_cast<double>(o);
    if (o % kHour == 0 && o % steps.label == 0) {
      canvas.Line(0, y, extent, y, kMediumGreen);
      const std::string label = std::to_string(o / kHour);
      canvas.Print(-canvas.TextWidth(label + " "), y - 0.2 * k, label);
    } else {
      canvas.Line(0, y, extent, y, kDarkGreen);
    }
  }
  // Closes the top at F even when F is no multiple of the grid step.
  canvas.Line(0, 0, extent, 0, kMediumGreen);
  return k;
}

}  // namespace kovarine
