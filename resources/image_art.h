// The builders of the program's pictures from their pixel tables; images.cpp keeps one of each.
#pragma once

#include "platform/color.h"
#include "platform/image.h"

namespace kovarine::art {

// The sixteen colours of the classic 16-colour palette (the icons use these alone).
inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kOlive{128, 128, 0};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kPurple{128, 0, 128};
inline constexpr Rgb kTeal{0, 128, 128};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kFuchsia{255, 0, 255};
// kBlack, kWhite, kRed, kYellow and kCyan (aqua) come from platform/color.h.

// The button faces' extra shade: the dark outline of a pressed key.
inline constexpr Rgb kDarkGrey{64, 64, 64};

Image BuildMinButtonStrip();
Image BuildMidButtonStrip();
Image BuildWindowIcon32();
Image BuildWindowIcon16();
// index 0 to 2; any other index gives sprite 0.
Image BuildAirSprite(int index);

}  // namespace kovarine::art
