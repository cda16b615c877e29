// fomMain's window design and the resize step that makes the view panel, the canvas and the
// image buttons follow the window's client area.
#include "app/fom_main.h"

#include <string>

#include "app/command_line.h"
#include "base/rounding.h"

namespace kovarine {
namespace {

// Below this client height the panel keeps its height and the buttons their places, pixels.
constexpr int kLeastLayoutHeight = 68;
// The buttons never stand higher than this inner panel height less a button and its margin.
constexpr int kLeastButtonBase = 94;

}  // namespace

platform::FormDesign fomMain::Design() const {
  platform::FormDesign design;
  design.caption = std::string(kMainCaption);
  design.clientWidth = 338;
  design.clientHeight = 112;
  design.frame = platform::FrameKind::Sizable;
  design.systemMenu = true;
  design.maximizeBox = true;
  design.minimizeBox = false;
  design.closeBox = true;
  design.showInTaskbar = false;
  design.controls = {
      {.id = kPicView, .parent = -1, .left = 0, .top = 0, .width = 337, .height = 129, .border = true},
      {.id = kPicGraf, .parent = kPicView, .left = kGrafLeft, .top = 0, .width = 218, .height = 105},
      {.id = kPicLeftButton, .parent = kPicView, .left = 8, .top = 80, .width = 16, .height = 16},
      {.id = kPicRightButton, .parent = kPicView, .left = 32, .top = 80, .width = 16, .height = 16},
      {.id = kPicPosOption, .parent = kPicView, .left = 56, .top = 80, .width = 16, .height = 16},
  };
  return design;
}

void fomMain::Resize() {
  // The adapter may size the window before Load has run, or after the program has ended.
  if (host_ == nullptr || end_ != ProgramEnd::Running) return;
  const platform::Size client = host_->window().ClientSize();
  platform::PictureControl& view = host_->control(kPicView);
  platform::PictureControl& graf = host_->control(kPicGraf);

  // Narrower than twice the text strip, the panel keeps its width and is cut off by the window.
  if (2 * kGrafLeft < client.width) {
    view.Move(0, 0, client.width, view.Height());
    graf.Move(kGrafLeft, 0, view.surface().Width() - kGrafLeft, graf.Height());
  }

  if (client.height > kLeastLayoutHeight) {
    view.Move(0, 0, view.Width(), client.height);
    const int innerHeight = view.surface().Height();
    graf.Move(kGrafLeft, 0, graf.Width(), innerHeight);

    platform::PictureControl& left = host_->control(kPicLeftButton);
    platform::PictureControl& right = host_->control(kPicRightButton);
    platform::PictureControl& posOption = host_->control(kPicPosOption);
    const int margin = static_cast<int>(RoundHalfEven(left.Width() / 2.0));
    const int top = (innerHeight > kLeastButtonBase ? innerHeight : kLeastButtonBase) - left.Height() - margin;
    left.Move(margin, top, left.Width(), left.Height());
    right.Move(left.Left() + left.Width() + margin, top, right.Width(), right.Height());
    posOption.Move(right.Left() + right.Width() + margin, top, posOption.Width(), posOption.Height());
  }

  GrafView();
}

}  // namespace kovarine
