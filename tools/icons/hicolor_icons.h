// The program's icon at the sizes desktops ask for, drawn from the window icon's pixel art so that
// its pixels stay sharp, and written for the desktop's icon theme (hicolor); the Windows icon file
// (tools/win32_icon) is drawn from it too.
#pragma once

#include <array>
#include <filesystem>

#include "tools/resources_png/png_file.h"

namespace kovarine::tools {

inline constexpr std::array<int, 6> kHicolorSizes = {16, 32, 48, 64, 128, 256};

// The icon of size × size pixels (1 to 256): a whole-number enlargement of the 32 × 32 art when
// size is a multiple of 32, else of the 16 × 16 art when it is a multiple of 16; any other size
// samples the 16 × 16 art below 32 pixels and the 32 × 32 art above, nearest-neighbour (an art
// pixel becomes one or two pixels: 20, 24 and 40 for Windows's 125 % and 150 % displays).
RgbaPicture IconPicture(int size);

// The hicolor icon of size × size pixels, one of kHicolorSizes: 16 and 48 from the 16 × 16 art,
// the others from the 32 × 32 art.
inline RgbaPicture HicolorIcon(int size) { return IconPicture(size); }

// Writes folder/NxN/apps/kovarine.png for every size; false when a file cannot be written.
bool WriteHicolorIcons(const std::filesystem::path& folder);

}  // namespace kovarine::tools
