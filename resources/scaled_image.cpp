/*
 * Cuts a rectangle out of an image and resizes it by sampling one source pixel for each display
 * pixel.
 */
#include "resources/scaled_image.h"

#include <algorithm>
#include <cmath>

#include "platform/scale.h"

namespace kovarine {

Image ScaledPart(const Image& image, int x, int y, int width, int height, double scale) {
  Image scaled;
  scaled.width = std::max(0, platform::ScalePixels(width, scale));
  scaled.height = std::max(0, platform::ScalePixels(height, scale));
  scaled.pixels.reserve(static_cast<std::size_t>(scaled.width) * static_cast<std::size_t>(scaled.height));
  for (int v = 0; v < scaled.height; ++v) {
    const int sourceY = std::min(height - 1, static_cast<int>(std::floor((v + 0.5) / scale)));
    for (int u = 0; u < scaled.width; ++u) {
      // At scale 1.5, u = 0, 1, 2 give 0.33, 1 and 1.67, so columns 0, 1, 1. The clamp keeps a
      // rounded-up size from sampling beyond the part.
      const int sourceX = std::min(width - 1, static_cast<int>(std::floor((u + 0.5) / scale)));
      scaled.pixels.push_back(image.At(x + sourceX, y + sourceY));
    }
  }
  return scaled;
}

}  // namespace kovarine
