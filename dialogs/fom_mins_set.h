// The maximum-time dialog "最大時間の設定": edits the fixed time-axis maximum in minutes, shown
// in whole hours, with two arrow buttons (one hour down or up), 確定 and 中止, and the arrow,
// Enter and Esc keys for them.
#pragma once

#include <cstdint>

#include "platform/form.h"
#include "platform/services.h"

namespace kovarine {

class fomMinsSet : public platform::FormHandlers {
 public:
  // Control ids of the design.
  static constexpr int kPicBack = 1;
  static constexpr int kPicLeftButton = 2;
  static constexpr int kPicRightButton = 3;
  static constexpr int kPicEscButton = 4;
  static constexpr int kPicReturnButton = 5;

  // Shows the dialog modally, starting from `mins` (minutes); returns the value chosen in
  // minutes, or −1 when the user cancelled. Closed any other way, it returns the value as it
  // then stands. Each call builds the window anew, so nothing but `mins` carries over.
  std::int32_t Edit(platform::Services& services, std::int32_t mins);

  std::int32_t Mins() const { return Mins_; }
  // The button the keyboard's focus is on.
  int Focus() const { return focus_; }

  platform::FormDesign Design() const override;
  bool Load(platform::FormHost& host) override;
  void Resize() override;
  // The buttons at rest, at the new scale; Resize redraws the hours.
  void ScaleChanged() override;
  // Left, Right and Esc press their buttons (their releases release them); Tab and Shift+Tab
  // move the keyboard's focus among the buttons (from 確定 on; the focus is drawn from the first
  // Tab on), and Space and Enter press the focused one: 確定 until a Tab moved the focus, then
  // the button a screen reader says is focused. Any other key while Shift, Ctrl or Alt is held
  // does nothing at all, any other key beeps.
  void KeyDown(int key, platform::Modifiers modifiers) override;
  void KeyUp(int key, platform::Modifiers modifiers) override;
  void MouseDown(int control, int button, platform::Modifiers modifiers, int x, int y) override;
  void MouseUp(int control, int button, platform::Modifiers modifiers, int x, int y) override;
  void Unload() override;

 private:
  // The value in whole hours, centred at the arrows' height on the black canvas.
  void MinsView();
  void PutButtons();
  void PressButton(int control);
  void ReleaseButton(int control);
  // Tab's step: the next button (or the one before) in the order of the design.
  void MoveFocus(bool forward);
  // The dotted frame around the focused button on picBack, once the focus is drawn.
  void FocusView();
  // Tells assistive technology the field and the buttons (the platform announces what changed).
  void TellAccessible();
  // A press the value's limit refuses: the beep, and WHY told to assistive technology.
  void Refuse(const char* why);

  platform::FormHost* host_ = nullptr;  // while the window exists
  std::int32_t Mins_ = 0;
  platform::Font font_{12.0, false};     // the value's font
  int focus_ = kPicReturnButton;
  bool focusShown_ = false;  // the focus is drawn, from the first Tab on
  int spacePressed_ = 0;  // the button Space pressed, released by Space's release; 0 for none
  int enterPressed_ = 0;  // the same for Enter
  // Why the last press changed nothing (the value at its limit), told to assistive technology
  // until the value changes; empty for none.
  const char* refused_ = "";
};

}  // namespace kovarine
