// The time axis shared by both graphs: the canvas's coordinate system and the horizontal grid
// with its hour labels.
#pragma once

#include <cstdint>

#include "graph/canvas.h"

namespace kovarine {

// Text metrics the coordinate system is reckoned from, all in pixels of the view panel.
struct AxisMetrics {
  double textHeight = 0.0;   // th: height of "W" at 9 points
  double textWidth = 0.0;    // tw: width of "W" at 9 points
  double viewHeight = 0.0;   // Hview: the view panel's height
  double availWidth = 0.0;   // Wavail: the panel's width right of the canvas's left edge
};

// The label step M and grid step N, in minutes, for maximum F and K, the height of one text
// line in minutes. A canvas too low for one line counts as one line.
struct GridSteps {
  std::int64_t label = 60;  // M
  std::int64_t grid = 30;   // N
};
GridSteps ComputeGridSteps(std::int32_t maxMinutes, double lineMinutes);

// Sets the coordinate system of a graph of `extent` units across (12 months or D days) with a
// right margin of `rightMargin` units and maximum F minutes, draws the grid and its hour labels in
// cyan text, and returns K, the height of "W" in the canvas font in minutes.
double AxisView(Canvas& canvas, int extent, double rightMargin, std::int32_t maxMinutes, const AxisMetrics& metrics);

}  // namespace kovarine
