// The steps both graphs open with, and the no-data ending they share.
#pragma once

#include <string_view>

#include "graph/axis_view.h"
#include "graph/canvas.h"
#include "graph/view_panel.h"

namespace kovarine {

// Clears picView and picGraf to black (pen and text positions to their top-left corners),
// sets solid lines on the canvas, measures "W" at 9 points on the panel, and prints the title in
// white at 11 points bold at (0, 0.2 × th); the panel's font is 9 points again afterwards.
// The panel's texts start again with the title. Returns the metrics the time axis is reckoned
// from.
AxisMetrics BeginGraph(Canvas& view, Canvas& graf, ViewPanel& panel, std::string_view title);

// Hides the canvas and prints the no-data message on the panel (and among its texts).
void EndWithoutData(Canvas& view, ViewPanel& panel);

// A text line of the panel: colour, then the text at (0, row × th); it joins the panel's texts.
void PrintPanelLine(Canvas& view, ViewPanel& panel, double row, double textHeight, Rgb color, std::string_view text);

}  // namespace kovarine
