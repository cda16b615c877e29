// A small picture held in memory, with transparent pixels: button strips, icons and sprites.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/color.h"

namespace kovarine {

struct Image {
  int width = 0;
  int height = 0;
  // Row by row from the top left; nothing where the pixel is transparent.
  std::vector<std::optional<Rgb>> pixels;

  std::optional<Rgb> At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

}  // namespace kovarine
