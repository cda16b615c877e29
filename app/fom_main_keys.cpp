// fomMain's image buttons (back, forward, position option) and the keys that stand for them.
#include "app/fom_main.h"

#include <cstddef>
#include <optional>

#include "graph/read_out.h"
#include "platform/services.h"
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

void fomMain::KeyDown(int key, platform::Modifiers modifiers) {
  if (!Running()) return;
  // The menu key and Shift+F10 open the popup menu, where the right button would: on the canvas
  // while records are shown, else on the panel.
  const bool shiftOnly = modifiers.shift && !modifiers.ctrl && !modifiers.alt;
  if ((key == platform::kKeyApps && !modifiers.Any()) || (key == platform::kKeyF10 && shiftOnly)) {
    ShowPopupMenu(&host_->control(state_.graph.table.DatCount > 0 ? kPicGraf : kPicView));
    return;
  }
  if (modifiers.Any()) return;
  switch (key) {
    case platform::kKeyLeft:
      PressLeft();
      break;
    case platform::kKeyRight:
      PressRight();
      break;
    case platform::kKeySpace:
      PressPosOption();
      break;
    case platform::kKeyDown:
      WalkRecords(1);
      break;
    case platform::kKeyUp:
      WalkRecords(-1);
      break;
    case platform::kKeyEscape:
      // Unload runs the closing step.
      host_->window().Close();
      break;
    default:
      host_->services().Beep();
      break;
  }
}

void fomMain::KeyUp(int key, platform::Modifiers modifiers) {
  if (!Running() || modifiers.Any()) return;
  switch (key) {
    case platform::kKeyLeft:
      ReleaseLeft();
      break;
    case platform::kKeyRight:
      ReleaseRight();
      break;
    case platform::kKeySpace:
      ReleasePosOption();
      break;
    default:
      break;
  }
}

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

// ↓ from the first record on, ↑ from the last; a beep past either end or without records.
void fomMain::WalkRecords(int direction) {
  const std::size_t count = GrafRecordTexts(state_.graph).size();
  std::optional<std::size_t>& walked = state_.walked;
  if (count == 0 || (walked && direction < 0 && *walked == 0) || (walked && direction > 0 && *walked + 1 >= count)) {
    host_->services().Beep();
    return;
  }
  if (!walked) {
    walked = direction > 0 ? 0 : count - 1;
  } else {
    *walked = direction > 0 ? *walked + 1 : *walked - 1;
  }
  state_.focus = MainFocus::Graph;
  TellAccessible();
}

void fomMain::ReleasePosOption() {
  if (!Running()) return;
  platform::PictureControl& button = host_->control(kPicPosOption);
  if (!button.IsVisible()) return;
  PutMinButton(button, state_.graph.PosMode == 1 ? kLampLitRest : kLampUnlitRest);
  button.Repaint();
}

}  // namespace kovarine
