// The program's icon for the desktop's icon theme (hicolor): the window icon's pixel art at the
// sizes desktops ask for, each drawn from the nearer of the 16 × 16 and 32 × 32 art by whole-
// number enlargement, so that its pixels stay sharp.
#pragma once

#include <array>
#include <filesystem>

#include "tools/resources_png/png_file.h"

namespace kovarine::tools {

inline constexpr std::array<int, 6> kHicolorSizes = {16, 32, 48, 64, 128, 256};

// The icon of size × size pixels: 16 and 48 from the 16 × 16 art, the others from the 32 × 32 art.
RgbaPicture HicolorIcon(int size);

// Writes folder/NxN/apps/kovarine.png for every size; false when a file cannot be written.
bool WriteHicolorIcons(const std::filesystem::path& folder);

}  // namespace kovarine::tools
