// fomMain's controls as assistive technology reads them.
#include "app/fom_main.h"
#include "app/main_accessible.h"

#include <string>
#include <vector>

#include "graph/read_out.h"

namespace kovarine {

void fomMain::TellAccessible() {
  if (host_ == nullptr) return;
  std::string walked;
  if (state_.focus == MainFocus::Graph && state_.walked) {
    const std::vector<std::string> records = GrafRecordTexts(state_.graph);
    if (*state_.walked < records.size()) walked = records[*state_.walked];
  }
  const MainAccessible texts =
      MainAccessibleTexts(state_.graph, state_.panelTexts, state_.readOut, state_.focus, walked);
  host_->control(kPicView).SetAccessible(texts.picView);
  host_->control(kPicGraf).SetAccessible(texts.picGraf);
  host_->control(kPicLeftButton).SetAccessible(texts.picLeftButton);
  host_->control(kPicRightButton).SetAccessible(texts.picRightButton);
  host_->control(kPicPosOption).SetAccessible(texts.picPosOption);
}

}  // namespace kovarine
