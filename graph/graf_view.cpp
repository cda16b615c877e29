/*
 * Sends each redraw to one of the two graphs, chosen by ViewMode alone.
 */
#include "graph/graf_view.h"

#include "graph/month_graf_view.h"
#include "graph/year_graf_view.h"

namespace kovarine {

void GrafView(GraphState& state, ViewPanel& panel) {
  if (state.ViewMode != 0) {
    MonthGrafView(state, panel);
  } else {
    YearGrafView(state, panel);
  }
}

}  // namespace kovarine
