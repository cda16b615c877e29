// Writing an RGB picture as a compressed PNG file, without any compression library.
#pragma once

#include <cstdint>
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

// The bytes of the picture as an 8-bit RGB PNG (compressed by ZlibCompress).
std::vector<std::uint8_t> PngBytes(const RgbPicture& picture);

// Writes PngBytes of the picture; false when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const RgbPicture& picture);

// The bytes of the picture as an indexed PNG when it has at most 256 colours (transparent
// counting as one, given alpha 0 in its tRNS chunk), else as an 8-bit RGBA PNG; transparent
// pixels have alpha 0, the others 255.
std::vector<std::uint8_t> PngBytes(const RgbaPicture& picture);
// The bytes of the picture as an 8-bit RGBA PNG (32 bits a pixel) whatever its colours.
std::vector<std::uint8_t> RgbaPngBytes(const RgbaPicture& picture);

// Writes PngBytes of the picture; false when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const RgbaPicture& picture);

}  // namespace kovarine::tools
