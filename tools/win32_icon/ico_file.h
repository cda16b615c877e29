// Windows icon files (.ico) of the program's icon: each image 32 bits a pixel (blue, green, red,
// alpha) with its transparency mask, and a 256 × 256 image as a 32-bit RGBA PNG, as Windows
// Vista and later read them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/resources_png/png_file.h"

namespace kovarine::tools {

// The bytes of an .ico holding the images in order: 256 × 256 ones as PNG, the others as bottom-up
// 32-bit bitmaps whose transparent pixels have alpha 0 and their mask bit set, the others alpha
// 255. Nothing when an image is empty, larger than 256 pixels a side, or has not width × height
// pixels.
std::optional<std::vector<std::uint8_t>> IcoFile(std::span<const RgbaPicture> images);

}  // namespace kovarine::tools
