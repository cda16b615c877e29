#include "tools/icons/hicolor_icons.h"

#include <string>
#include <system_error>

#include "resources/images.h"

namespace kovarine::tools {

RgbaPicture IconPicture(int size) {
  const int artSize = size % 32 == 0 || (size % 16 != 0 && size > 32) ? 32 : 16;
  const Image& art = WindowIcon(artSize);
  RgbaPicture picture{size, size, {}};
  picture.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  // Pixel x shows art pixel x × artSize / size: a whole enlargement where size is a multiple.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) picture.pixels.push_back(art.At(x * artSize / size, y * artSize / size));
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
