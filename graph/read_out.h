// The pointer events of the graph canvas picGraf: the hover read-out (the canvas's tool-tip
// text), the press that remembers its place, the right-button release that asks for the popup
// menu and the double-click that switches between the yearly graph and a month.
// Positions are canvas coordinates (state.grafScale converts the pointer's pixels).
#pragma once

#include <string>
#include <vector>

#include "graph/graph_state.h"

namespace kovarine {

// The tool-tip text for the pointer at canvas position (x, y); empty for no tip. Yearly graph
// (ViewMode 0): the month of the column under the pointer, over its bar or its projection.
// Monthly graph: the day whose point lies within half a day's pixel width (in minutes) of the
// pointer, or the start of the line at day 0.
std::string GrafToolTipText(const GraphState& state, float x, float y);

// The read-outs of the records drawn, in their order, as the pointer would show them: each month
// of the yearly graph (a running month's projection after it), each day of the monthly graph.
// Empty without records.
std::vector<std::string> GrafRecordTexts(const GraphState& state);

// A press of any button: stores the position in GrafDownX and GrafDownY.
void GrafMouseDown(GraphState& state, float x, float y);

// Mouse buttons as the events carry them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// What the shell is asked to do after a canvas event.
struct GrafRequest {
  enum class Kind { None, PopupMenu, ViewCommand };
  Kind kind = Kind::None;
  int viewIndex = 0;  // ViewCommand: 0 yearly graph, 1 monthly graph
  friend bool operator==(const GrafRequest&, const GrafRequest&) = default;
};

// A release: the popup menu for the right button, nothing for the others.
GrafRequest GrafMouseUp(int button);

// A double-click: in the yearly graph, ViewDate goes to the first day of the month of the
// press's column and the monthly graph is asked for (nothing outside the twelve columns); in the
// monthly graph, the yearly graph is asked for.
GrafRequest GrafDblClick(GraphState& state);

}  // namespace kovarine
