// Pixel art at a display's scale: the nearest-neighbour rule, which keeps every pixel of the
// picture a sharp block of whole display pixels.
#pragma once

#include "platform/image.h"

namespace kovarine {

// The part of `image` at (x, y) of width × height design pixels, at the scale: ScalePixels of
// the width and height, each display pixel (u, v) the design pixel under its centre,
// (x + floor((u + 0.5) / scale), y + floor((v + 0.5) / scale)), transparency kept. At scale 1 a
// plain cut; at 2 each pixel becomes a 2 × 2 block; at 1.5 the blocks alternate 2 and 1 wide.
Image ScaledPart(const Image& image, int x, int y, int width, int height, double scale);

}  // namespace kovarine
