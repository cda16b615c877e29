// Writing an RGB picture as a PNG file, without any compression library.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/color.h"

namespace kovarine::tools {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top left
};

// Writes the picture as an 8-bit RGB PNG (stored, uncompressed deflate blocks); false when the
// file cannot be written.
bool WritePng(const std::filesystem::path& path, const RgbPicture& picture);

}  // namespace kovarine::tools
