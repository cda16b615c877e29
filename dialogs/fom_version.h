// The animated version dialog "ﾊﾞｰｼﾞｮﾝ情報": the program's name and version and the maker's
// notice over a night sky in which stars fade in, shooting stars cross, the text scrolls out
// and back, and an aeroplane flies across; a 100 ms timer drives it and any key closes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/color.h"
#include "platform/form.h"
#include "platform/random_source.h"
#include "platform/services.h"

namespace kovarine {

class fomVersion : public platform::FormHandlers {
 public:
  static constexpr int kPicBack = 1;  // the visible canvas, painted on request
  static constexpr int kPicWork = 2;  // the hidden canvas that keeps the star field
  static constexpr int kStarSlots = 51;
  static constexpr int kStarKinds = 6;

  // The platform's default font for the dialog's text.
  static constexpr platform::Font kDefaultFont{9.0, false};

  // random: already seeded (from the clock in the program). font: the text's font; the program
  // keeps the default, tests choose a bigger one to get a taller text block.
  explicit fomVersion(platform::RandomSource& random, platform::Font font = kDefaultFont)
      : random_(random), font_(font) {}

  // Shows the dialog modally; returns when it has closed.
  void Show(platform::Services& services);

  platform::FormDesign Design() const override;
  bool Load(platform::FormHost& host) override;
  void KeyDown(int key, platform::Modifiers modifiers) override;
  void Paint(int control) override;
  void ScaleChanged() override;
  // One 100 ms step of the animation.
  void Timer() override;
  void Unload() override;

  // The dialog's state, for the paint steps and for tests.
  std::array<std::string, 3> VersionText;
  std::int16_t VersionTop = 0;
  std::int16_t VersionY = 0;
  std::array<std::array<Rgb, kStarKinds>, kStarSlots> StarColor{};
  std::array<std::int16_t, kStarSlots> StarX{};
  std::array<std::int16_t, kStarSlots> StarY{};
  std::array<std::int16_t, kStarSlots> StarCol{};
  std::int32_t StarCount = 0;
  std::array<std::int16_t, 4> NagareboshiPos{};
  std::int16_t NagareboshiStep = 0;
  std::int32_t ClockCount = 0;
  std::int16_t AirNo = 0;

  // StarColor's rule: each channel of the kind's base colour × (slot + 1) ÷ 52, rounded.
  static Rgb StarShade(int slot, int kind);

 private:
  void Init();
  void PaintBack();
  void VersionView();
  void NagareboshiView();
  void Nagareboshi();
  void FlyngAir();
  void MoveVersion();
  void BackVersion();
  void StarDust();
  // floor(random × count), kept within 0 to count − 1 (0 when count is not positive).
  int RandomBelow(int count);
  int Width();   // W: picBack's width, pixels
  int Height();  // H: picBack's height, pixels
  double Scale() { return host_->control(kPicBack).surface().Scale(); }  // picBack's, platform/scale.h

  platform::RandomSource& random_;
  platform::Font font_;
  platform::FormHost* host_ = nullptr;  // while the window exists
};

}  // namespace kovarine
