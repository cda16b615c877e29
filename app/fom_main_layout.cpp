// fomMain's window design and the resize step that makes the view panel, the canvas and the
// image buttons follow the window's client area.
#include "app/fom_main.h"

#include <string>

#include "app/command_line.h"
#include "app/window_placement.h"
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
      {.id = kPicLeftButton, .parent = kPicView, .left = kLeftButtonLeft, .top = kDesignButtonTop,
       .width = kButtonSize, .height = kButtonSize},
      {.id = kPicRightButton, .parent = kPicView, .left = kRightButtonLeft, .top = kDesignButtonTop,
       .width = kButtonSize, .height = kButtonSize},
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
  const double scale = host_->window().Scale();
  platform::PictureControl& view = host_->control(kPicView);
  platform::PictureControl& graf = host_->control(kPicGraf);
  platform::PictureControl* const buttons[] = {&host_->control(kPicLeftButton), &host_->control(kPicRightButton),
                                               &host_->control(kPicPosOption)};

  // The panel as it stands; the canvas's left edge is the design's in the display's pixels.
  PanelLayout standing;
  standing.border = view.Border();
  standing.viewWidth = view.Width();
  standing.viewHeight = view.Height();
  standing.innerWidth = view.Width() - 2 * standing.border;
  standing.innerHeight = view.Height() - 2 * standing.border;
  standing.grafLeft = platform::ScalePixels(kGrafLeft, scale);
  standing.grafWidth = graf.Width();
  standing.grafHeight = graf.Height();
  standing.buttonTop = buttons[0]->Top();
  standing.buttonSize = buttons[0]->Width();
  standing.leftButtonLeft = buttons[0]->Left();
  standing.rightButtonLeft = buttons[1]->Left();
  standing.posOptionLeft = buttons[2]->Left();
  // Narrower than twice the text strip, the panel keeps its width and is cut off by the window.
  const PanelLayout next = ResizedPanelLayout(standing, client.width, client.height, scale);

  if (view.Width() != next.viewWidth || view.Height() != next.viewHeight) {
    view.Move(0, 0, next.viewWidth, next.viewHeight);
  }
  if (graf.Left() != next.grafLeft || graf.Width() != next.grafWidth || graf.Height() != next.grafHeight) {
    graf.Move(next.grafLeft, 0, next.grafWidth, next.grafHeight);
  }
  const int lefts[] = {next.leftButtonLeft, next.rightButtonLeft, next.posOptionLeft};
  for (int index = 0; index < 3; ++index) {
    platform::PictureControl& button = *buttons[index];
    const int left = lefts[index];
    if (button.Left() != left || button.Top() != next.buttonTop) {
      button.Move(left, next.buttonTop, button.Width(), button.Height());
    }
  }

  GrafView();
}

}  // namespace kovarine
