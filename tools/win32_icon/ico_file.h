// Windows icon files (.ico) of the program's pixel art: each image as a 16-colour (4 bits a pixel)
// bitmap in the standard Windows palette with its transparency mask.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/image.h"

namespace kovarine::tools {

// The 16 colours of the standard Windows palette, in palette order.
inline constexpr Rgb kWindowsPalette[16] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

// The index of the colour in kWindowsPalette, or nothing when it is not one of the 16.
std::optional<int> PaletteIndex(Rgb color);

// The bytes of an .ico holding the images in order. Nothing when an image is empty, larger than
// 256 pixels a side, or has a colour outside the palette. Transparent pixels are palette
// index 0 with their mask bit set.
std::optional<std::vector<std::uint8_t>> IcoFile(std::span<const Image* const> images);

}  // namespace kovarine::tools
