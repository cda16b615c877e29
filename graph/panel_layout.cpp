#include "graph/panel_layout.h"

namespace kovarine {

PanelLayout DefaultPanelLayout(int clientWidth, int clientHeight) {
  PanelLayout layout;
  if (WidthRuleApplies(clientWidth)) {
    layout.viewWidth = clientWidth;
    layout.innerWidth = clientWidth - 2 * kViewBorder;
    layout.grafWidth = layout.innerWidth - kGrafLeft;
  }
  if (HeightRuleApplies(clientHeight)) {
    layout.viewHeight = clientHeight;
    layout.innerHeight = clientHeight - 2 * kViewBorder;
    layout.grafHeight = layout.innerHeight;
    layout.buttonTop = ButtonTop(layout.innerHeight, kButtonSize, kButtonSize / 2);
  }
  return layout;
}

}  // namespace kovarine
