// The main-window state from which the meter would draw a report's year or month view.
#pragma once

#include "graph/graph_state.h"
#include "tools/report/report_data.h"

namespace kovarine::report {

// ViewDate is the period, ViewMode follows the view, the axis settings come from the options
// and the style and marks from their picture options (flat, no marks without them); the table
// holds the records (at most the table's size) with ResultFlg.
GraphState MakeGraphState(const ReportData& data, const ReportOptions& options);

}  // namespace kovarine::report
