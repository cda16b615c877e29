// fomMain's controls as assistive technology reads them.
#include "app/fom_main.h"
#include "app/main_accessible.h"

namespace kovarine {

void fomMain::TellAccessible() {
  if (host_ == nullptr) return;
  const MainAccessible texts = MainAccessibleTexts(state_.graph, state_.panelTexts, state_.readOut, state_.marksFocused);
  host_->control(kPicView).SetAccessible(texts.picView);
  host_->control(kPicGraf).SetAccessible(texts.picGraf);
  host_->control(kPicLeftButton).SetAccessible(texts.picLeftButton);
  host_->control(kPicRightButton).SetAccessible(texts.picRightButton);
  host_->control(kPicPosOption).SetAccessible(texts.picPosOption);
}

}  // namespace kovarine
