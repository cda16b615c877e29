// fomMain's controls as assistive technology reads them: the texts of each control, and the
// window telling them to the platform after each change.
#include "app/fom_main_accessible.h"

#include <string>
#include <vector>

#include "app/fom_main.h"
#include "app/popup_menu.h"
#include "base/text.h"
#include "graph/read_out.h"

namespace kovarine {

std::string DescribeLines(const std::vector<std::string>& lines) {
  std::string description;
  for (const std::string& line : lines) {
    const std::string_view text = TrimBlanks(line);
    if (text.empty()) continue;
    if (!description.empty()) description += '\n';
    description += text;
  }
  return description;
}

MainAccessible MainAccessibleTexts(const GraphState& graph, const std::vector<std::string>& panelTexts,
                                   std::string_view readOut, MainFocus focus, std::string_view walked) {
  const bool yearly = graph.ViewMode == 0;
  MainAccessible texts;
  texts.picView.role = platform::AccessibleRole::Graphic;
  texts.picView.name = std::string(yearly ? kYearGrafCaption : kMonthGrafCaption);
  texts.picView.description = DescribeLines(panelTexts);
  // The keys act on the period the panel shows: the panel holds the focus, so that a screen
  // reader, which speaks the focused object and its changes, reads the figures at every change;
  // after Space the switch holds it, and the reader speaks its new state.
  texts.picView.focused = focus == MainFocus::Panel;

  texts.picGraf.role = platform::AccessibleRole::Chart;
  texts.picGraf.name = panelTexts.empty() ? std::string() : std::string(TrimBlanks(panelTexts.front()));
  texts.picGraf.value = std::string(readOut);
  // ↑ and ↓ give the graph the focus and describe it by the record they reached.
  texts.picGraf.focused = focus == MainFocus::Graph;
  if (texts.picGraf.focused) texts.picGraf.description = std::string(walked);

  texts.picLeftButton = platform::AccessibleButton(yearly ? "前の年" : "前の月", "←");
  texts.picRightButton = platform::AccessibleButton(yearly ? "次の年" : "次の月", "→");
  // The lamp is lit for any PosMode but 0 (a PosMode of 2 from the settings shows lit).
  texts.picPosOption = platform::AccessibleButton("ﾎﾟｲﾝﾄ表示", "スペース");
  texts.picPosOption.checkable = true;
  texts.picPosOption.checked = graph.PosMode != 0;
  texts.picPosOption.focused = focus == MainFocus::Marks;
  return texts;
}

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
