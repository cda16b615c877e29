// The meter's client area for a report's view, drawn on any platform's surfaces: the view panel
// laid out as the window lays it out, the view drawn with GrafView, and the client area composed
// of the panel's sunken edge, its inner area, the canvas and the image buttons at rest. Qt's
// picture writer and the Windows report draw it each with their own surfaces and picture
// controls.
#pragma once

#include <algorithm>

#include "graph/graf_view.h"
#include "graph/graph_state.h"
#include "graph/panel_layout.h"
#include "graph/view_panel.h"
#include "platform/color.h"
#include "platform/picture_control.h"
#include "platform/scale.h"
#include "platform/surface.h"
#include "resources/button_frames.h"

namespace kovarine::report {

// The panel's sunken 3-D client edge as the platform draws it: `width` pixels on each side, an
// outer line of `outerWidth` pixels, `shadow` at the top and left, `highlight` at the bottom and
// right, and an inner line of the rest, `darkShadow` at the top and left, `light` at the bottom
// and right.
struct PanelEdge {
  int width;
  int outerWidth;
  Rgb shadow;
  Rgb highlight;
  Rgb darkShadow;
  Rgb light;
};

// One ring of the edge, `inset` pixels inside the box of width × height: the top and left lines
// in one colour, the bottom and right ones (which take the corners they share) in the other.
// The lines are drawn as boxes, which are whole pixels at any scale.
inline void DrawEdgeRing(platform::Surface& surface, int inset, int width, int height, Rgb topLeft, Rgb bottomRight) {
  const int left = inset;
  const int top = inset;
  const int right = width - 1 - inset;
  const int bottom = height - 1 - inset;
  if (right < left || bottom < top) return;
  surface.DrawBox(left, top, right - 1, top, topLeft, true);
  surface.DrawBox(left, top, left, bottom - 1, topLeft, true);
  surface.DrawBox(left, bottom, right, bottom, bottomRight, true);
  surface.DrawBox(right, top, right, bottom, bottomRight, true);
}

// Copies a control of the panel's inner area onto `client` at its place, cut off by that area.
inline void CopyChild(platform::Surface& client, const platform::PictureControl& child, const PanelLayout& layout) {
  if (!child.IsVisible()) return;
  const int width = std::min(child.surface().Width(), layout.innerWidth - child.Left());
  const int height = std::min(child.surface().Height(), layout.innerHeight - child.Top());
  if (width <= 0 || height <= 0) return;
  client.CopyFrom(child.surface(), 0, 0, width, height, layout.border + child.Left(), layout.border + child.Top());
}

// Lays out the panel for `client`, a surface of the client area's display pixels at its scale
// (DefaultPanelLayout with the edge's width as its border), draws the view with GrafView on Picture controls (constructed as
// Picture(left, top, width, height, scale)) and composes `client`: the edge's two rings, whole
// pixels (the edge's outer and inner lines), the panel's inner
// area, the canvas, and the image buttons at rest (the steps back and on, and the monthly graph's
// position option, lit while it marks every point), each where the window puts it while it is
// visible. The panel is drawn whole and cut off by the client area, as the window does. The
// state keeps what the drawing stored.
template <class Picture>
void DrawClientArea(GraphState& state, platform::Surface& client, const PanelEdge& edge) {
  const double scale = client.Scale();
  const PanelLayout layout = DefaultPanelLayout(client.Width(), client.Height(), scale, edge.width);
  Picture picView(0, 0, layout.innerWidth, layout.innerHeight, scale);
  Picture picGraf(layout.grafLeft, 0, layout.grafWidth, layout.grafHeight, scale);
  Picture picPosOption(layout.posOptionLeft, layout.buttonTop, layout.buttonSize, layout.buttonSize, scale);
  ViewPanel panel{picView, picGraf, picPosOption};
  GrafView(state, panel);

  for (int ring = 0; ring < layout.border; ++ring) {
    const bool outside = ring < edge.outerWidth;
    DrawEdgeRing(client, ring, layout.viewWidth, layout.viewHeight, outside ? edge.shadow : edge.darkShadow,
                 outside ? edge.highlight : edge.light);
  }
  client.CopyFrom(picView.surface(), 0, 0, layout.innerWidth, layout.innerHeight, layout.border, layout.border);
  CopyChild(client, picGraf, layout);

  Picture picLeftButton(layout.leftButtonLeft, layout.buttonTop, layout.buttonSize, layout.buttonSize, scale);
  Picture picRightButton(layout.rightButtonLeft, layout.buttonTop, layout.buttonSize, layout.buttonSize, scale);
  PutMinButton(picLeftButton, 0);
  PutMinButton(picRightButton, 2);
  PutMinButton(picPosOption, state.PosMode != 0 ? 4 : 6);
  for (const Picture* button : {&picLeftButton, &picRightButton, &picPosOption}) CopyChild(client, *button, layout);
}

}  // namespace kovarine::report
