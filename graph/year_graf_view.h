// The yearly access graph: one bar per month of ViewDate's year, the year's total and average,
// and the projection of a month that is still running.
#pragma once

#include "graph/graph_state.h"
#include "graph/view_panel.h"

namespace kovarine {

// Draws the graph from the record table (or the no-data message), stores F in GrafAxisMins and
// the canvas's coordinate system in grafScale, and hides picPosOption.
void YearGrafView(GraphState& state, ViewPanel& panel);

}  // namespace kovarine
