// The picture of the meter's view panel for a report: what the window shows for the view, drawn
// with the Qt surface. Needs a QGuiApplication (platform::GuiSession).
#pragma once

#include <QImage>
#include <string_view>

#include "base/status.h"
#include "graph/graph_state.h"
#include "graph/panel_layout.h"
#include "platform/color.h"

namespace kovarine::report {

// The colours of the panel's sunken border, a 3-D client edge as Windows draws it in its
// classic colours: an outer line dark grey at the top and left, white at the bottom and right,
// and an inner line black at the top and left, light grey at the bottom and right.
inline constexpr Rgb kEdgeShadow{128, 128, 128};
inline constexpr Rgb kEdgeHighlight{255, 255, 255};
inline constexpr Rgb kEdgeDarkShadow{0, 0, 0};
inline constexpr Rgb kEdgeLight{192, 192, 192};

// Lays out the panel for the client area of clientWidth × clientHeight design pixels at the scale
// (DefaultPanelLayout of the area in display pixels), draws the view with GrafView on the panel's
// inner area and the canvas, and composes the client area: the border, the panel's inner area,
// and the canvas at its place while it is visible. The picture has the display's pixels. The
// state keeps what the drawing stored (GrafAxisMins, grafScale).
QImage RenderViewPanel(GraphState& state, int clientWidth, int clientHeight, double scale = 1.0);

// Writes the image as a PNG file at the UTF-8 path; kFailed when it cannot be written.
Status WritePng(const QImage& image, std::string_view path);

}  // namespace kovarine::report
