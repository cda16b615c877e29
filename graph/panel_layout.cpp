#include "graph/panel_layout.h"

#include "base/rounding.h"

namespace kovarine {

PanelLayout DesignPanelLayout(double scale, int border) {
  using platform::ScalePixels;
  PanelLayout layout;
  layout.border = border;
  layout.viewWidth = ScalePixels(kDesignViewWidth, scale);
  layout.viewHeight = ScalePixels(kDesignViewHeight, scale);
  layout.innerWidth = layout.viewWidth - 2 * layout.border;
  layout.innerHeight = layout.viewHeight - 2 * layout.border;
  layout.grafLeft = ScalePixels(kGrafLeft, scale);
  layout.grafWidth = ScalePixels(kDesignGrafWidth, scale);
  layout.grafHeight = ScalePixels(kDesignGrafHeight, scale);
  layout.buttonTop = ScalePixels(kDesignButtonTop, scale);
  layout.buttonSize = ScalePixels(kButtonSize, scale);
  layout.posOptionLeft = ScalePixels(kPosOptionLeft, scale);
  layout.leftButtonLeft = ScalePixels(kLeftButtonLeft, scale);
  layout.rightButtonLeft = ScalePixels(kRightButtonLeft, scale);
  return layout;
}

PanelLayout ResizedPanelLayout(PanelLayout layout, int clientWidth, int clientHeight, double scale) {
  if (WidthRuleApplies(clientWidth, scale)) {
    layout.viewWidth = clientWidth;
    layout.innerWidth = clientWidth - 2 * layout.border;
    layout.grafWidth = layout.innerWidth - layout.grafLeft;
  }
  if (HeightRuleApplies(clientHeight, scale)) {
    layout.viewHeight = clientHeight;
    layout.innerHeight = clientHeight - 2 * layout.border;
    layout.grafHeight = layout.innerHeight;
    const int margin = static_cast<int>(RoundHalfEven(layout.buttonSize / 2.0));
    layout.buttonTop = ButtonTop(layout.innerHeight, layout.buttonSize, margin, scale);
    layout.leftButtonLeft = margin;
    layout.rightButtonLeft = 2 * margin + layout.buttonSize;
    layout.posOptionLeft = 3 * margin + 2 * layout.buttonSize;
  }
  return layout;
}

PanelLayout DefaultPanelLayout(int clientWidth, int clientHeight, double scale, int border) {
  return ResizedPanelLayout(DesignPanelLayout(scale, border), clientWidth, clientHeight, scale);
}

}  // namespace kovarine
