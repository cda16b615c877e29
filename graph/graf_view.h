// Drawing the current view: the monthly cumulative graph, or the yearly access graph when
// ViewMode is 0.
#pragma once

#include "graph/graph_state.h"
#include "graph/view_panel.h"

namespace kovarine {

void GrafView(GraphState& state, ViewPanel& panel);

}  // namespace kovarine
