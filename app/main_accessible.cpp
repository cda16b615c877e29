#include "app/main_accessible.h"

#include "app/popup_menu.h"
#include "base/text.h"

namespace kovarine {

std::string DescribeLines(const std::vector<std::string>& lines) {
  std::string description;
  for (const std::string& line : lines) {
    const std::string_view text = TrimBlanks(line);
    // A blank line adds neither text nor a break: "a", " ", "b" gives two lines, not three.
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

}  // namespace kovarine
