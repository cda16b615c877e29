// fomMain's image buttons (back, forward, position option): what a press and a release do, by
// the mouse or by the keys that stand for them.
#include "app/fom_main.h"

#include "resources/button_frames.h"

namespace kovarine {
namespace {

// Frames of the 16 × 16 button strip.
constexpr int kLeftRest = 0;
constexpr int kLeftPressed = 1;
constexpr int kRightRest = 2;
constexpr int kRightPressed = 3;
constexpr int kLampLitRest = 4;
constexpr int kLampLitPressed = 5;
constexpr int kLampUnlitRest = 6;
constexpr int kLampUnlitPressed = 7;

}  // namespace

void fomMain::PressLeft() {
  if (!Running()) return;
  PutMinButton(host_->control(kPicLeftButton), kLeftPressed);
  state_.focus = MainFocus::Panel;
  Step(-1);
}

void fomMain::PressRight() {
  if (!Running()) return;
  PutMinButton(host_->control(kPicRightButton), kRightPressed);
  state_.focus = MainFocus::Panel;
  Step(1);
}

void fomMain::ReleaseLeft() {
  if (!Running()) return;
  PutMinButton(host_->control(kPicLeftButton), kLeftRest);
}

void fomMain::ReleaseRight() {
  if (!Running()) return;
  PutMinButton(host_->control(kPicRightButton), kRightRest);
}

// One year (yearly view) or one calendar month back or forward, reloaded and drawn. Every step
// reloads, even into periods without records. A billing file that can no longer be read ends the
// program at once; its message has been shown.
void fomMain::Step(int direction) {
  platform::Window& window = host_->window();
  window.SetBusyCursor(true);
  GraphState& graph = state_.graph;
  graph.ViewDate = graph.ViewMode == 0 ? AddYears(graph.ViewDate, direction) : AddMonths(graph.ViewDate, direction);
  if (GetDat() < 0) {
    EmergencyStop();
    return;
  }
  AfterLoad();
  GrafView();
  window.SetBusyCursor(false);
}

// The button is shown with the monthly graph only; PosMode 2 or more counts as on, so the first
// press turns the marks off.
void fomMain::PressPosOption() {
  if (!Running()) return;
  platform::PictureControl& button = host_->control(kPicPosOption);
  if (!button.IsVisible()) return;
  GraphState& graph = state_.graph;
  graph.PosMode = graph.PosMode == 0 ? 1 : 0;
  PutMinButton(button, graph.PosMode == 1 ? kLampLitPressed : kLampUnlitPressed);
  state_.focus = MainFocus::Marks;
  GrafView();
}

void fomMain::ReleasePosOption() {
  if (!Running()) return;
  platform::PictureControl& button = host_->control(kPicPosOption);
  if (!button.IsVisible()) return;
  PutMinButton(button, state_.graph.PosMode == 1 ? kLampLitRest : kLampUnlitRest);
  button.Repaint();
}

}  // namespace kovarine
