// The two operations every view change uses: GetDat loads the records of the period on view,
// GrafView draws them; and the steps after a load.
#include "app/fom_main.h"

#include <utility>

#include "billing/loaders.h"
#include "graph/graf_view.h"

namespace kovarine {

Status fomMain::GetDat() {
  // The reader exists from Load on; no view can change before that.
  if (!reader_) return kFailed;
  GraphState& graph = state_.graph;
  const bool present = files_.Probe(state_.billingPath).kind == platform::PathKind::kOrdinary;
  const Status status = graph.ViewMode != 0 ? GetMonthDat(graph.ViewDate, state_.billingPath, *reader_, graph.table)
                                            : GetYearDat(graph.ViewDate, state_.billingPath, *reader_, graph.table);
  if (status < 0) return status;
  state_.live.shownKey = LoadedFileKey(present, reader_->cache());
  return status;
}

void fomMain::AfterLoad() {
  if (indexTimer_) indexTimer_->Start(kIndexAfterMilliseconds);
  CheckAlerts();
}

void fomMain::GrafView() {
  if (host_ == nullptr) return;
  ViewPanel panel = Panel();
  kovarine::GrafView(state_.graph, panel);
  state_.panelTexts = std::move(panel.texts);
  // A read-out from the records drawn before is stale; the next pointer move gives a new one, and
  // ↓ or ↑ walks the new records from an end.
  state_.readOut.clear();
  state_.walked.reset();
  if (state_.focus == MainFocus::Graph) state_.focus = MainFocus::Panel;
  TellAccessible();
}

ViewPanel fomMain::Panel() {
  return ViewPanel{host_->control(kPicView), host_->control(kPicGraf), host_->control(kPicPosOption)};
}

}  // namespace kovarine
