// The program's pictures, drawn by this project as pixel data: the window icon, the two strips
// of button frames and the three aeroplane sprites of the version dialog.
#pragma once

#include "platform/image.h"

namespace kovarine {

// 128 × 16: eight 16 × 16 frames side by side, frame i at x = 16 i, all on black.
// 0/1 left triangle raised/pressed, 2/3 right triangle, 4/5 key with a lit bright-green lamp,
// 6/7 key with an unlit dark-green lamp.
const Image& MinButtonStrip();

// 168 × 18: four 42 × 18 frames, frame i at x = 42 i, on black. 0/1 a rounded grey key with 確定
// in black (raised) / white (pressed); 2/3 the same with 中止.
const Image& MidButtonStrip();

// The window icon, a miniature of the meter, at 32 × 32 or 16 × 16 (any other size gives the
// 32 × 32 one).
const Image& WindowIcon(int size);

// The version dialog's 32 × 32 sprites, facing left, with transparent pixels: 0 a red and
// white propeller aeroplane, 1 a grey jet airliner with a row of blue windows, 2 a space shuttle
// (any other index gives sprite 0).
inline constexpr int kAirSpriteCount = 3;
const Image& AirSprite(int index);

}  // namespace kovarine
