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
  // minutes, or −1 when the user cancelled.
  std::int32_t Edit(platform::Services& services, std::int32_t mins);

  std::int32_t Mins() const { return Mins_; }

  platform::FormDesign Design() const override;
  bool Load(platform::FormHost& host) override;
  void Resize() override;
  void KeyDown(int key, platform::Modifiers modifiers) override;
  void KeyUp(int key, platform::Modifiers modifiers) override;
  void MouseDown(int control, int button, platform::Modifiers modifiers, int x, int y) override;
  void MouseUp(int control, int button, platform::Modifiers modifiers, int x, int y) override;
  void Unload() override;

 private:
  void MinsView();
  void PressButton(int control);
  void ReleaseButton(int control);

  platform::FormHost* host_ = nullptr;
  std::int32_t Mins_ = 0;
};

}  // namespace kovarine
