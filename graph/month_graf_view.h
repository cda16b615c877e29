// The monthly cumulative graph: the minutes accumulated through ViewDate's month, report day
// by report day, with the plan, the usage so far and the projection or the final result.
#pragma once

#include "graph/graph_state.h"
#include "graph/view_panel.h"

namespace kovarine {

// Draws the graph from the record table and ResultFlg (or the no-data message), stores F in
// GrafAxisMins and the canvas's coordinate system in grafScale, and shows picPosOption.
void MonthGrafView(GraphState& state, ViewPanel& panel);

}  // namespace kovarine
