/*
 * Pixel-by-pixel defaults built on GetPixel and SetPixel, which a subclass may override.
 */
#include "platform/surface.h"

namespace kovarine::platform {

// Source pixels outside `source` arrive black, as GetPixel gives them; zero or negative sizes copy
// nothing.
void Surface::CopyFrom(const Surface& source, int sourceX, int sourceY, int width, int height, int x, int y) {
  for (int dy = 0; dy < height; ++dy) {
    for (int dx = 0; dx < width; ++dx) SetPixel(x + dx, y + dy, source.GetPixel(sourceX + dx, sourceY + dy));
  }
}

void Surface::DrawImage(const Image& image, int x, int y) {
  for (int iy = 0; iy < image.height; ++iy) {
    for (int ix = 0; ix < image.width; ++ix) {
      if (const auto pixel = image.At(ix, iy)) SetPixel(x + ix, y + iy, *pixel);
    }
  }
}

}  // namespace kovarine::platform
