// Painting an image button with one frame of a button strip.
#pragma once

#include "platform/picture_control.h"

namespace kovarine {

inline constexpr int kMinButtonSize = 16;
inline constexpr int kMidButtonWidth = 42;
inline constexpr int kMidButtonHeight = 18;

// Sizes the button to 16 × 16 design pixels at its surface's scale (keeping its place), copies
// frame `frame` (0 to 7) of the 16 × 16 strip, scaled nearest-neighbour (ScaledPart), into its
// surface at the top-left corner and repaints it at once.
void PutMinButton(platform::PictureControl& button, int frame);

// The same for the 42 × 18 strip (frames 0 to 3).
void PutMidButton(platform::PictureControl& button, int frame);

}  // namespace kovarine
