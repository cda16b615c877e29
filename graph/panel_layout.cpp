#include "graph/panel_layout.h"

#include <algorithm>

namespace kovarine {

PanelLayout DefaultPanelLayout(int clientWidth, int clientHeight) {
  PanelLayout layout;
  if (2 * kGrafLeft < clientWidth) {
    layout.viewWidth = clientWidth;
    layout.innerWidth = clientWidth - 2 * kViewBorder;
    layout.grafWidth = layout.innerWidth - kGrafLeft;
  }
  if (clientHeight > 68) {
    layout.viewHeight = clientHeight;
    layout.innerHeight = clientHeight - 2 * kViewBorder;
    layout.grafHeight = layout.innerHeight;
    layout.buttonTop = std::max(layout.innerHeight, 94) - kButtonSize - kButtonSize / 2;
  }
  return layout;
}

}  // namespace kovarine
