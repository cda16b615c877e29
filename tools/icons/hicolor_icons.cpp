/*
 * Enlarges small pixel art to the icon theme's sizes and writes one PNG per size, stopping at the
 * first failure with the earlier files left in place.
 */
#include "tools/icons/hicolor_icons.h"

#include <string>
#include <system_error>

#include "resources/images.h"

namespace kovarine::tools {

RgbaPicture HicolorIcon(int size) {
  // 48 leaves 16 when divided by 32, so it takes the small art at scale 3; 128 takes the large art
  // at scale 4.
  const int artSize = size % 32 == 0 ? 32 : 16;
  const Image& art = WindowIcon(artSize);
  const int scale = size / artSize;
  RgbaPicture picture{size, size, {}};
  picture.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) picture.pixels.push_back(art.At(x / scale, y / scale));
  }
  return picture;
}

bool WriteHicolorIcons(const std::filesystem::path& folder) {
  for (const int size : kHicolorSizes) {
    const std::filesystem::path apps = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code error;
    std::filesystem::create_directories(apps, error);
    if (error || !WritePng(apps / "kovarine.png", HicolorIcon(size))) return false;
  }
  return true;
}

}  // namespace kovarine::tools
