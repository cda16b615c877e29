// fomMain's window design and the resize step that makes the view panel, the canvas and the
// image buttons follow the window's client area.
#include "app/fom_main.h"

#include <string>

#include "app/command_line.h"
#include "app/window_placement.h"
#include "base/rounding.h"
#include "graph/panel_layout.h"
#include "resources/button_frames.h"

namespace kovarine {

platform::FormDesign fomMain::Design() const {
  platform::FormDesign design;
  design.caption = std::string(kMainCaption);
  design.clientWidth = kMainClientWidth;
  design.clientHeight = kMainClientHeight;
  design.frame = platform::FrameKind::Sizable;
  design.systemMenu = true;
  design.maximizeBox = true;
  design.minimizeBox = false;
  design.closeBox = true;
  design.showInTaskbar = false;
  design.controls = {
      {.id = kPicView, .parent = -1, .left = 0, .top = 0, .width = kDesignViewWidth, .height = kDesignViewHeight,
       .border = true},
      {.id = kPicGraf, .parent = kPicView, .left = kGrafLeft, .top = 0, .width = kDesignGrafWidth,
       .height = kDesignGrafHeight},
      {.id = kPicLeftButton, .parent = kPicView, .left = 8, .top = kDesignButtonTop, .width = kButtonSize,
       .height = kButtonSize},
      {.id = kPicRightButton, .parent = kPicView, .left = 32, .top = kDesignButtonTop, .width = kButtonSize,
       .height = kButtonSize},
      {.id = kPicPosOption, .parent = kPicView, .left = kPosOptionLeft, .top = kDesignButtonTop,
       .width = kButtonSize, .height = kButtonSize},
  };
  return design;
}

void fomMain::ScaleChanged() {
  if (!Running()) return;
  PutMinButton(host_->control(kPicLeftButton), 0);
  PutMinButton(host_->control(kPicRightButton), 2);
  PutMinButton(host_->control(kPicPosOption), state_.graph.PosMode != 0 ? 4 : 6);
}

void fomMain::MonitorsChanged() {
  if (!Running()) return;
  platform::Window& window = host_->window();
  const platform::Placement now = window.GetPlacement();
  const platform::Placement kept = PlacementOnMonitors(now, host_->services().Monitors(),
                                                       window.FramedSize({kMainClientWidth, kMainClientHeight}));
  if (kept != now) window.SetPlacement(kept);
}

void fomMain::Resize() {
  // The adapter may size the window before Load has run, or after the program has ended.
  if (!Running()) return;
  const platform::Size client = host_->window().ClientSize();
  // The design's places in the display's pixels.
  const double scale = host_->window().Scale();
  const int grafLeft = platform::ScalePixels(kGrafLeft, scale);
  platform::PictureControl& view = host_->control(kPicView);
  platform::PictureControl& graf = host_->control(kPicGraf);

  // Narrower than twice the text strip, the panel keeps its width and is cut off by the window.
  if (WidthRuleApplies(client.width, scale)) {
    view.Move(0, 0, client.width, view.Height());
    graf.Move(grafLeft, 0, view.surface().Width() - grafLeft, graf.Height());
  }

  if (HeightRuleApplies(client.height, scale)) {
    view.Move(0, 0, view.Width(), client.height);
    const int innerHeight = view.surface().Height();
    graf.Move(grafLeft, 0, graf.Width(), innerHeight);

    platform::PictureControl& left = host_->control(kPicLeftButton);
    platform::PictureControl& right = host_->control(kPicRightButton);
    platform::PictureControl& posOption = host_->control(kPicPosOption);
    const int margin = static_cast<int>(RoundHalfEven(left.Width() / 2.0));
    const int top = ButtonTop(innerHeight, left.Height(), margin, scale);
    left.Move(margin, top, left.Width(), left.Height());
    right.Move(left.Left() + left.Width() + margin, top, right.Width(), right.Height());
    posOption.Move(right.Left() + right.Width() + margin, top, posOption.Width(), posOption.Height());
  }

  GrafView();
}

}  // namespace kovarine
