/*
 * Fills a fresh GraphState from a loaded report, so that the drawing code can work from it as it
 * would from the main window's state.
 */
#include "tools/report/report_view.h"

#include <algorithm>

namespace kovarine::report {

GraphState MakeGraphState(const ReportData& data, const ReportOptions& options) {
  GraphState state;
  state.ViewDate = data.period;
  state.ViewMode = data.view == ViewKind::Year ? 0 : 1;
  if (options.png) {
    state.GrafType = options.png->GrafType;
    state.PosMode = options.png->PosMode;
  }
  state.axis = options.axis;
  // Only the first kRecordTableSize records fit; DatCount gets the same count.
  const std::size_t count = std::min(data.records.size(), kRecordTableSize);
  std::copy_n(data.records.begin(), count, state.table.records.begin());
  state.table.DatCount = static_cast<std::int16_t>(count);
  state.table.ResultFlg = data.resultFlg;
  return state;
}

}  // namespace kovarine::report
