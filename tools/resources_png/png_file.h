// Writing an RGB picture as a compressed PNG file, without any compression library.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/color.h"

namespace kovarine::tools {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top left
};

// A picture with transparent pixels.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<std::optional<Rgb>> pixels;  // row by row from the top left; nothing: transparent
};

// Writes the picture as an 8-bit RGB PNG (compressed by ZlibCompress); false when the file
// cannot be written.
bool WritePng(const std::filesystem::path& path, const RgbPicture& picture);

// Writes the picture as an indexed PNG when it has at most 256 colours (transparent counting as
// one, given alpha 0 in its tRNS chunk), else as an 8-bit RGBA PNG; transparent pixels have
// alpha 0, the others 255.
bool WritePng(const std::filesystem::path& path, const RgbaPicture& picture);

}  // namespace kovarine::tools
