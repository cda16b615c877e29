#include "dialogs/fom_mins_set.h"

#include <iterator>
#include <string>
#include <utility>

#include "base/rounding.h"
#include "platform/color.h"
#include "platform/keys.h"
#include "platform/scale.h"
#include "resources/button_frames.h"

namespace kovarine {
namespace {

constexpr int kClientWidth = 109;
constexpr int kClientHeight = 73;
constexpr std::int32_t kStepMins = 60;
// The decrease refuses below this, so a whole number of hours never goes under one hour.
constexpr std::int32_t kLowestToStepDown = 120;
// The increase refuses from this on: 744 hours, 31 days.
constexpr std::int32_t kHighestMins = 44640;

// Rest and pressed frames of the four buttons in their strips.
constexpr int kLeftRest = 0, kLeftPressed = 1;
constexpr int kRightRest = 2, kRightPressed = 3;
constexpr int kReturnRest = 0, kReturnPressed = 1;
constexpr int kEscRest = 2, kEscPressed = 3;

// The value as shown: whole hours, an exact half to the even neighbour (90 minutes show 2, 150
// show 2 as well), no unit.
std::string HoursText(std::int32_t mins) {
  return std::to_string(static_cast<long long>(RoundHalfEven(static_cast<double>(mins) / 60.0)));
}

platform::ControlDesign Control(int id, int parent, int left, int top, int width, int height) {
  platform::ControlDesign control;
  control.id = id;
  control.parent = parent;
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
  return control;
}

}  // namespace

// Mins_ must be set before the window runs, because Load already draws it. Starting from 180, one
// press of the left arrow and then Enter returns 120; Esc returns -1 whatever was stepped before.
std::int32_t fomMinsSet::Edit(platform::Services& services, std::int32_t mins) {
  Mins_ = mins;
  services.RunModal(*this);
  return Mins_;
}

platform::FormDesign fomMinsSet::Design() const {
  platform::FormDesign design;
  design.caption = "最大時間の設定";
  design.clientWidth = kClientWidth;
  design.clientHeight = kClientHeight;
  design.frame = platform::FrameKind::ToolWindow;
  design.systemMenu = false;
  design.minimizeBox = false;
  design.maximizeBox = false;
  design.closeBox = false;
  design.showInTaskbar = false;
  design.centredOnOwner = true;
  // The buttons are children of picBack, so their Left and Top are positions on its surface;
  // MinsView and FocusView draw by them without converting.
  design.controls = {
      Control(kPicBack, -1, 0, 0, kClientWidth, kClientHeight),
      Control(kPicLeftButton, kPicBack, 8, 8, kMinButtonSize, kMinButtonSize),
      Control(kPicRightButton, kPicBack, 80, 8, kMinButtonSize, kMinButtonSize),
      Control(kPicEscButton, kPicBack, 8, 40, kMidButtonWidth, kMidButtonHeight),
      Control(kPicReturnButton, kPicBack, 56, 40, kMidButtonWidth, kMidButtonHeight),
  };
  return design;
}

bool fomMinsSet::Load(platform::FormHost& host) {
  host_ = &host;
  focus_ = kPicReturnButton;
  focusShown_ = false;
  spacePressed_ = 0;
  enterPressed_ = 0;
  refused_ = "";
  PutButtons();
  host.window().SetTopMost();
  MinsView();
  return true;
}

void fomMinsSet::PutButtons() {
  PutMinButton(host_->control(kPicLeftButton), kLeftRest);
  PutMinButton(host_->control(kPicRightButton), kRightRest);
  PutMidButton(host_->control(kPicReturnButton), kReturnRest);
  PutMidButton(host_->control(kPicEscButton), kEscRest);
}

void fomMinsSet::ScaleChanged() {
  if (host_ != nullptr) PutButtons();
}

void fomMinsSet::Resize() {
  if (host_ == nullptr) return;
  const platform::Size client = host_->window().ClientSize();
  // The hours are centred on the canvas width, so they are drawn again once the canvas has its new
  // size.
  host_->control(kPicBack).Move(0, 0, client.width, client.height);
  MinsView();
}

void fomMinsSet::KeyDown(int key, platform::Modifiers modifiers) {
  if (host_ == nullptr) return;
  if (key == platform::kKeyTab && !modifiers.ctrl && !modifiers.alt) {
    MoveFocus(!modifiers.shift);
    return;
  }
  if (modifiers.Any()) return;
  switch (key) {
    case platform::kKeyLeft: PressButton(kPicLeftButton); break;
    case platform::kKeyRight: PressButton(kPicRightButton); break;
    case platform::kKeyEscape: PressButton(kPicEscButton); break;
    // A held Space or Enter repeats its press, as a held arrow does.
    case platform::kKeyReturn:
      enterPressed_ = focus_;
      PressButton(focus_);
      break;
    case platform::kKeySpace:
      spacePressed_ = focus_;
      PressButton(focus_);
      break;
    default: host_->services().Beep(); break;
  }
}

void fomMinsSet::KeyUp(int key, platform::Modifiers modifiers) {
  if (host_ == nullptr || modifiers.Any()) return;
  switch (key) {
    case platform::kKeyLeft: ReleaseButton(kPicLeftButton); break;
    case platform::kKeyRight: ReleaseButton(kPicRightButton); break;
    case platform::kKeyReturn:
      if (enterPressed_ != 0) ReleaseButton(std::exchange(enterPressed_, 0));
      break;
    case platform::kKeyEscape: ReleaseButton(kPicEscButton); break;
    case platform::kKeySpace:
      if (spacePressed_ != 0) ReleaseButton(std::exchange(spacePressed_, 0));
      break;
    default: break;
  }
}

void fomMinsSet::MoveFocus(bool forward) {
  static constexpr int kOrder[] = {kPicLeftButton, kPicRightButton, kPicEscButton, kPicReturnButton};
  constexpr int kCount = static_cast<int>(std::size(kOrder));
  int at = 0;
  while (at < kCount && kOrder[at] != focus_) ++at;
  // Going back adds kCount - 1 instead of subtracting 1, so the remainder never turns negative:
  // from index 0, (0 + 3) % 4 gives 3, and forward from 3, (3 + 1) % 4 gives 0.
  focus_ = kOrder[(at + (forward ? 1 : kCount - 1)) % kCount];
  focusShown_ = true;
  MinsView();
}

// Any mouse button presses a button alike; the release comes to the control that took the press.
void fomMinsSet::MouseDown(int control, int button, platform::Modifiers modifiers, int x, int y) {
  (void)button, (void)modifiers, (void)x, (void)y;
  PressButton(control);
}

void fomMinsSet::MouseUp(int control, int button, platform::Modifiers modifiers, int x, int y) {
  (void)button, (void)modifiers, (void)x, (void)y;
  ReleaseButton(control);
}

// Closing by any means keeps Mins_ as it stands; the window and its controls go with the host.
void fomMinsSet::Unload() { host_ = nullptr; }

void fomMinsSet::PressButton(int control) {
  if (host_ == nullptr) return;
  switch (control) {
    case kPicLeftButton:
      PutMinButton(host_->control(kPicLeftButton), kLeftPressed);
      if (Mins_ < kLowestToStepDown) {
        Refuse("これ以上減らせません");
      } else {
        Mins_ -= kStepMins;
        refused_ = "";
        MinsView();
      }
      break;
    case kPicRightButton:
      PutMinButton(host_->control(kPicRightButton), kRightPressed);
      if (Mins_ >= kHighestMins) {
        Refuse("これ以上増やせません");
      } else {
        Mins_ += kStepMins;
        refused_ = "";
        MinsView();
      }
      break;
    case kPicReturnButton: PutMidButton(host_->control(kPicReturnButton), kReturnPressed); break;
    case kPicEscButton: PutMidButton(host_->control(kPicEscButton), kEscPressed); break;
    default: break;
  }
}

void fomMinsSet::ReleaseButton(int control) {
  if (host_ == nullptr) return;
  switch (control) {
    case kPicLeftButton: PutMinButton(host_->control(kPicLeftButton), kLeftRest); break;
    case kPicRightButton: PutMinButton(host_->control(kPicRightButton), kRightRest); break;
    case kPicReturnButton:
      PutMidButton(host_->control(kPicReturnButton), kReturnRest);
      // Closing comes after the drawing, since the controls go with the window.
      host_->window().Close();
      break;
    case kPicEscButton:
      PutMidButton(host_->control(kPicEscButton), kEscRest);
      // Set before Close, so that Edit finds the cancel value once the modal run ends.
      Mins_ = -1;
      host_->window().Close();
      break;
    default: break;
  }
}

void fomMinsSet::MinsView() {
  if (host_ == nullptr) return;
  const std::string text = HoursText(Mins_);
  platform::PictureControl& back = host_->control(kPicBack);
  platform::Surface& surface = back.surface();
  // Clearing also wipes the previous focus frame, which lies on this same surface; FocusView then
  // draws the current one before Repaint shows the result.
  surface.Clear(kBlack);
  // With 93 spare pixels the text starts at 46 (from 46.5), with 95 at 48 (from 47.5).
  const int spare = surface.Width() - surface.MeasureText(text, font_).width;
  // Centred; an odd spare pixel goes by the even-neighbour rule of the halves.
  const auto x = static_cast<int>(RoundHalfEven(static_cast<double>(spare) / 2.0));
  // The text's top is level with the arrows' top edge.
  surface.DrawText(x, host_->control(kPicLeftButton).Top(), text, kWhite, font_);
  FocusView();
  back.Repaint();
  TellAccessible();
}

void fomMinsSet::FocusView() {
  if (!focusShown_) return;
  const platform::PictureControl& button = host_->control(focus_);
  // Two design pixels outside the button, on the black around it.
  const int gap = platform::ScalePixels(2, host_->window().Scale());
  const int left = button.Left() - gap, top = button.Top() - gap;
  // The -1 makes these the last pixel inside the button before the gap is added: left 8, width 20
  // and gap 2 put the frame at 6 and 29.
  const int right = button.Left() + button.Width() - 1 + gap, bottom = button.Top() + button.Height() - 1 + gap;
  const platform::Pen pen{kWhite, platform::LineStyle::Dotted, 1};
  platform::Surface& surface = host_->control(kPicBack).surface();
  surface.DrawLine(left, top, right, top, pen);
  surface.DrawLine(right, top, right, bottom, pen);
  surface.DrawLine(right, bottom, left, bottom, pen);
  surface.DrawLine(left, bottom, left, top, pen);
}

void fomMinsSet::Refuse(const char* why) {
  host_->services().Beep();
  refused_ = why;
  TellAccessible();
}

void fomMinsSet::TellAccessible() {
  platform::AccessibleText field;
  field.role = platform::AccessibleRole::Text;
  field.name = "最大時間";
  field.value = HoursText(Mins_) + "時間";
  host_->control(kPicBack).SetAccessible(field);
  // The focus is always on a button, and a screen reader speaks the focused object and its
  // changes: each button is described by the value, and by why a press was refused.
  std::string description = field.name + " " + field.value;
  if (*refused_ != '\0') description += std::string(" ") + refused_;
  const auto button = [this, &description](int control, std::string name, std::string shortcut) {
    platform::AccessibleText text = platform::AccessibleButton(std::move(name), std::move(shortcut));
    text.description = description;
    text.focused = control == focus_;
    host_->control(control).SetAccessible(text);
  };
  button(kPicLeftButton, "1時間減らす", "←");
  button(kPicRightButton, "1時間増やす", "→");
  button(kPicEscButton, "中止", "Esc");
  button(kPicReturnButton, "確定", "Enter");
}

}  // namespace kovarine
